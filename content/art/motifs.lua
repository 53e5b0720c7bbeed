-- The pieces that ornament is drawn from, as SVG fragments. None of them means anything in a puzzle.
local palette = require "lib.palette"
local svg = require "lib.svg"
local tables = require "lib.tables"

local path, line, circle = svg.path, svg.line, svg.circle
local INK = palette.ink

local motifs = {}

local GLYPHS = {
  function(c) return { line("M0 19V-18", c, 5), line("M-10 -16H10M-10 -9H10M-10 -2H10M-9 19H9", c, 3.6) } end,
  function(c)
    return {
      path("M0 6Q-8 -6 0 -20Q8 -6 0 6M0 7Q-17 4 -18 -13Q-4 -8 0 7Q17 4 18 -13Q4 -8 0 7", c), line("M0 4V20", c, 3),
    }
  end,
  function(c) return path("M-18 2H18A18 15 0 0 1 -18 2M-9 -4A9 11 0 0 1 9 -4Z", c) end,
  function(c)
    local legs = line("M7 -4L15 -10L11 -19M8 5H17M7 11L14 19", c, 2.6)
    return { svg.ellipse(0, 5, 9, 12, c), circle(0, -11, 5.5, c), svg.mirror(legs) }
  end,
  function(c) return line("M-7 20L5 8Q9 2 0 -3Q-11 -12 -5 -18Q0 -22 5 -18Q11 -12 0 -3Q-9 2 -5 8L7 20", c, 3.4) end,
  function(c)
    return { path("M-18 -4H18V6H-18Z", c), line("M-14 -4V-13M-5 -4V-13M5 -4V-13M14 -4V-13M-12 15H12", c, 3.4) }
  end,
  function(c) return { line("M-8 -8C-12 -24 10 -24 7 -8V20", c, 4.4), line("M7 4H15", c, 3) } end,
  function(c) return { circle(0, -4, 12, svg.stroke(c, 4)), line("M-16 14H16", c, 5), circle(0, -4, 4, c) } end,
  function(c)
    return { path("M-15 -12Q0 -25 15 -12Q4 -6 2 4H-2Q-4 -6 -15 -12", c), line("M0 2V19M-9 19H9", c, 3.4) }
  end,
  function(c) return { line("M-18 -8Q0 -22 18 -8Q0 6 -18 -8", c, 3.6), line("M-10 9V18M0 9V18M10 9V18", c, 4) } end,
  function(c) return line("M-6 15H-16V-14H16V15H4V-2", c, 4.2) end,
}

-- A small mock hieroglyph, within -20 to 20. Any whole number picks one.
function motifs.glyph(index, color) return svg.join(tables.cycle(GLYPHS, index)(color)) end

-- A glyph with a pale lower edge, as if cut into the stone.
function motifs.carved(index, color)
  return svg.at(0.7, 1.1, motifs.glyph(index, "#FFF3D6")) .. motifs.glyph(index, color)
end

-- The flowers grow up from the origin and are about 58 tall.
function motifs.lotus(outer, inner)
  local function petal(turn, color)
    return svg.at(0, 0, path("M0 0Q-13 -28 0 -58Q13 -28 0 0", svg.inked(color, INK, 1.2)), 1, turn)
  end
  return {
    petal(-18, inner), petal(18, inner), petal(-38, outer), petal(38, outer), petal(0, outer),
    path("M-11 -9Q0 -17 11 -9Q8 5 0 5Q-8 5 -11 -9", svg.inked(palette.gold, INK, 1.2)),
  }
end

function motifs.papyrus(outer, inner)
  return {
    path("M-3 4C-4 -20 -18 -34 -34 -42Q0 -70 34 -42C18 -34 4 -20 3 4Z", svg.inked(inner, INK, 1.2)),
    line("M0 -8V-52M-2 -18L-12 -50M2 -18L12 -50M-5 -24L-23 -45M5 -24L23 -45", outer, 1.6),
    line("M-33 -43Q0 -69 33 -43", outer, 5),
    path("M0 5L-11 -22L-4 -16L0 -30L4 -16L11 -22Z", svg.inked(palette.gold, INK, 1)),
  }
end

function motifs.fan(outer, inner)
  local function plume(index)
    local style = svg.inked(index % 2 == 1 and outer or inner, INK, 1.1)
    return svg.at(0, -8, path("M0 0L-7 -38Q0 -56 7 -38Z", style), 1 - math.abs(index - 4) * 0.07, (index - 4) * 21)
  end
  return { svg.times(7, plume), circle(0, -7, 10, svg.inked(palette.gold, INK, 1.2)), circle(0, -7, 4, inner) }
end

function motifs.wave(outer, inner)
  return {
    path(
      "M-36 4C-26 -6 -30 -52 4 -54C30 -54 34 -26 14 -22C22 -34 6 -42 -1 -30C-8 -14 10 2 36 4Z",
      svg.inked(outer, INK, 1.2)
    ),
    line("M-20 0C-14 -14 -20 -42 4 -46", inner, 4), circle(28, -10, 3.5, inner),
  }
end

function motifs.bud(color, rim) return path("M0 0Q-17 -22 0 -52Q17 -22 0 0", svg.inked(color, rim, 2)) end

-- Radius 30.
function motifs.rosette(petal, other, heart)
  local function leaf(index) return path("M0 -7Q-8 -20 0 -30Q8 -20 0 -7", index % 2 == 1 and petal or other) end
  return { svg.ring(12, leaf), circle(0, 0, 8, svg.inked(heart, other, 1.6)) }
end

-- The border of coloured blocks that edges most paintings. `count` should be a multiple of four.
function motifs.blocks(scheme, y, width, height, count)
  local colors, step = { scheme.main, scheme.accent, scheme.second, scheme.gold }, width / count
  return {
    svg.rect(0, y, width, height, scheme.light),
    svg.row(count, 0, y, step, function(i)
      return svg.rect(step * 0.12, 0, step * 0.76, height, tables.cycle(colors, i))
    end),
    line(("M0 %gH%gM0 %gH%g"):format(y, width, y + height, width), INK, 1.6),
  }
end

function motifs.zigzag(y, width, count, color, thickness)
  local half = width / count / 2
  return line(
    ("M0 %g"):format(y) .. ("l%g %g %g %g"):format(half, -half * 0.8, half, half * 0.8):rep(count), color, thickness
  )
end

-- The faint bloom of age over a painted surface.
function motifs.wear(width, height)
  return svg.noise(width, height, { frequency = 0.03125, color = "#E6C794", opacity = 0.17, seed = 9 })
end

-- A walking figure that faces right and offers `gift` (a fragment). He is 200 tall and stands on the origin.
function motifs.bearer(scheme, gift)
  local skin = svg.inked(palette.skin, INK, 1.5)
  return svg.at(0, -96, {
    path("M-14 20L-26 96H2L-12 88L2 24M6 20L20 96H48L33 88L24 20", skin), path("M-26 -62H26L13 -10H-11Z", skin),
    path("M-12 -12H14L40 40L-20 44Z", svg.inked(palette.white, INK, 1.5)),
    line("M-12 -9H14", scheme.accent, 6), path("M2 -6L10 40L24 38Z", scheme.gold),
    line("M22 -57L44 -34L68 -52M-23 -57L-33 -22L-29 8", palette.skin, 10),
    path("M-20 -63A20 22 0 0 0 20 -63Z", svg.inked(scheme.main, scheme.gold, 4)),
    path("M-6 -62V-95H15L16 -88L22 -80L16 -78Q17 -68 7 -69V-62Z", skin),
    path("M16 -95Q8 -110 -10 -103Q-23 -95 -21 -62H-3Q-5 -82 3 -91Z", "#1F2748"),
    line("M-17 -94L15 -96", scheme.gold, 3.5),
    path("M5 -86Q10 -90 14 -86Q10 -83 5 -86", svg.inked("#FFF", INK, 1.3)), circle(10.5, -86, 1.6, INK),
    svg.at(69, -58, gift),
  })
end

-- A date palm, 150 tall.
function motifs.palm(leaf, trunk)
  local function frond(index)
    local blade = path("M0 0Q22 -26 58 4Q26 -8 0 0", svg.inked(leaf, INK, 1.1))
    return svg.mirror(svg.at(0, 0, blade, 1 - index * 0.05, 48 - index * 27))
  end
  return {
    path("M-8 0L-4 -108H4L8 0Z", svg.inked(trunk, INK, 1.2)),
    svg.times(8, function(i) return svg.at(0, -12 * i, line("M-5 0L0 4L5 0", INK, 1)) end),
    svg.at(0, -108, { svg.times(4, frond), svg.mirror(circle(6, 7, 5, palette.coral)) }),
  }
end

return motifs
