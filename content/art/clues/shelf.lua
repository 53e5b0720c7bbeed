-- The spines of the seven books, and what is painted round the bookcase and the pot stands.
local answers = require "models.items.answers"
local books = require "scene.shelf.books"
local motifs = require "art.motifs"
local outline = require "lib.outline"
local palette = require "lib.palette"
local svg = require "lib.svg"

local INK, scheme = palette.ink, palette.schemes.floor3
local SPINE = 96 -- Spines are drawn in thousandths of a unit, upwards from their foot.

-- It crosses from each spine to the next at a height of its own, so that the pieces join in one way only.
local function snake()
  local body = "M30 -62C50 -62 70 -70 96 -104S160 -186 192 -172S250 -84 288 -52S350 -96 384 -138S450 -216 480 -200"
    .. "S540 -100 576 -80S612 -104 622 -128"
  return {
    svg.path("M34 -47Q14 -56 8 -88Q22 -74 36 -77Z", svg.inked("#8CCB5A", INK, 3)),
    svg.line(body, INK, 34), svg.line(body, "#8CCB5A", 28),
    svg.path(body, { fill = "none", stroke = "#FFF2B0", stroke_width = 9, stroke_dasharray = "1 19" }),
    svg.line("M634 -168L642 -192M642 -192l-8 -12M642 -192l13 -7", "#FF6A50", 5),
    svg.at(626, -142, {
      svg.ellipse(0, 0, 27, 33, svg.inked("#8CCB5A", INK, 3)),
      svg.mirror { svg.circle(11, -7, 8, palette.white), svg.circle(11, -8, 4.5, INK) },
    }, 1, 18),
  }
end

local function spine(book)
  local height, leather = books.height(book) * 1000, books.COLORS[book]
  local function band(y) return svg.rect(0, y, SPINE, 7, palette.gold) end
  return svg.picture(SPINE, height, {
    svg.rect(0, 0, SPINE, height, leather), band(10), band(height - 16),
    svg.at(0, height, {
      svg.rect(0, -228, SPINE, 204, "#3A2220"), band(-235),
      svg.at((1 - books.rank(books.BY_SNAKE, book)) * SPINE, 0, snake()),
      svg.circle(SPINE / 2, -280, 1 + 5.2 * books.rank(books.BY_DOT, book), svg.inked(palette.white, INK, 2)),
    }),
  }, 2)
end

-- Three books: the sign that the shelf and the chest share.
local function book_emblem()
  local function book(x, turn, color)
    return svg.at(x, 30, {
      svg.rect(-10, -60, 20, 60, svg.inked(color, palette.gold, 3), 3), svg.line("M-9 -48H9M-9 -12H9", palette.gold, 3),
    }, 1, turn)
  end
  return svg.picture(128, 128, {
    svg.rect(0, 0, 128, 128, palette.cream),
    svg.at(64, 64, { book(-25, 0, palette.lapis), book(-3, 0, palette.red), book(31, -14, palette.teal) }, 1.15),
  })
end

-- The back of a niche: papyrus on deep red.
local function niche_painting()
  return svg.picture(512, 256, {
    svg.rect(0, 0, 512, 256, scheme.deep),
    svg.row(7, 36.5, 256, 73, function(index)
      local stem = index % 2 == 1 and 120 or 50
      return {
        svg.line("M0 0V-" .. stem, scheme.gold, 4), svg.at(0, -stem, motifs.papyrus(scheme.gold, scheme.accent), 0.9),
      }
    end),
    motifs.blocks(scheme, 0, 512, 16, 24), motifs.wear(512, 256),
  }, 2)
end

-- A pot's silhouette, standing on the origin.
local function pot_shape(shape, scale, style)
  local half = outline.smooth(answers.POT_PROFILES[shape], 24)
  return svg.polygon(outline.scaled(outline.symmetric(half), scale, -scale), style)
end

-- Drawn at 200 to the unit, each outline a little larger than the pot that belongs before it.
local function pot_outlines()
  local width, height, spacing = 952, 238, 147
  local faded = { fill = "#B9794E", stroke = "#6E3420", stroke_width = 4, stroke_dasharray = "11 8" }
  return svg.picture(width, height, {
    svg.rect(0, 0, width, height, palette.cream),
    svg.row(6, width / 2 - 2.5 * spacing, height - 9, spacing, function(stand)
      return pot_shape(answers.STAND_SHAPES[stand], 152, faded)
    end),
    motifs.zigzag(22, width, 48, scheme.main, 4), motifs.wear(width, height),
  }, 1.5)
end

local function pot_emblem()
  return svg.picture(128, 128, {
    svg.rect(0, 0, 128, 128, palette.cream),
    svg.at(64, 96, pot_shape("round", 84, svg.inked("#B9794E", "#6E3420", 4))),
  })
end

local pictures = {
  ["shelf/book_emblem"] = book_emblem(), ["shelf/pot_emblem"] = pot_emblem(),
  ["shelf/niche"] = niche_painting(), ["shelf/pot_outlines"] = pot_outlines(),
}
for book = 1, books.COUNT do pictures["shelf/spine" .. book] = spine(book) end

return { pictures = pictures }
