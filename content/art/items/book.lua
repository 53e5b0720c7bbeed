-- The book's cover and its four spreads: "items/book/0" as it falls open, then one for each of its three keys.
local answers = require "models.items.answers"
local motifs = require "art.motifs"
local palette = require "lib.palette"
local signs = require "art.signs"
local svg = require "lib.svg"

local PAGE, HEIGHT, ZOOM = 280, 400, 1.8
local PAPER, INK = "#F8DEA8", palette.ink

local function spread(color, body)
  local border = {
    svg.rect(14, 14, PAGE - 28, HEIGHT - 28, svg.stroke(color, 3), 10),
    svg.rect(20, 20, PAGE - 40, HEIGHT - 40, svg.stroke(palette.gold, 1.5), 6),
  }
  return svg.picture(2 * PAGE, HEIGHT, {
    svg.rect(0, 0, 2 * PAGE, HEIGHT, PAPER),
    svg.noise(2 * PAGE, HEIGHT, { frequency = 0.02, color = "#C8A060", opacity = 0.2 }), border,
    svg.at(PAGE, 0, border), body,
    svg.times(5, function(i) return svg.faded(0.07, svg.rect(PAGE - 2.5 * i, 0, 5 * i, HEIGHT, INK)) end),
  }, ZOOM)
end

-- Four pairs to a page, in rows `step` apart.
local function key(pairs_of_key, color, step)
  local size = step / 86
  return svg.times(#pairs_of_key, function(i)
    local sign, meaning = table.unpack(pairs_of_key[i])
    return svg.at((i - 1) // 4 * PAGE + PAGE / 2, 28 + step * ((i - 1) % 4 + 0.5), {
      svg.at(-58, 0, signs.draw(sign, color, PAPER), 0.78 * size), svg.line("M-8 -6H12M-8 6H12", "#B08A5A", 4),
      svg.text(58, 0, 68 * size, meaning, INK),
    })
  end)
end

-- A creature, and the button that the way it faces stands for. `side` is -1 for left. Bubbles behind its tail
-- tell which way it swims, as the fish is small.
local function facing(side)
  local bubbles = { svg.circle(-99, -9, 5, palette.lapis), svg.circle(-104, 8, 3.5, palette.lapis) }
  return svg.at(PAGE + side * PAGE / 2, 340, {
    svg.rect(-110, -32, 220, 64, "#E4C080", 14), bubbles,
    svg.at(-52, 0, signs.draw("fish", palette.lapis, "#E4C080"), 0.86),
    svg.line("M-8 -6H12M-8 6H12", "#B08A5A", 4), svg.circle(60, 0, 25, svg.inked(palette.wine, palette.gold, 4)),
    svg.path("M50 -14L76 0L50 14Z", PAPER),
  }, { side, 1 })
end

local function lotus(x, y, scale) return svg.at(x, y, motifs.lotus(palette.teal, palette.lapis), scale) end

-- A corner of the page curled up, which asks to be turned: at the bottom right, or (`side` -1) the bottom left.
local function curl(side, scale)
  return svg.at(PAGE + side * PAGE, HEIGHT, {
    svg.path("M0 -64L-64 0H0Z", "#C8A870"),
    svg.path("M0 -64L-64 0Q-52 -34 -58 -58Q-30 -52 0 -64Z", svg.inked("#FFF8EE", "#B08A5A", 2)),
  }, { side * scale, scale })
end

-- A frontispiece.
local title = {
  svg.at(PAGE / 2, 330, motifs.palm(palette.green, palette.clay), 1.6), lotus(PAGE * 1.5, 215, 2),
  svg.line("M342 258h156M354 284h132M366 310h108", "#B08A5A", 6), curl(1, 1),
}

local cover = svg.picture(PAGE, HEIGHT, {
  svg.rect(0, 0, PAGE, HEIGHT, "#2F6F6C"),
  svg.noise(PAGE, HEIGHT, { frequency = 0.05, color = "#123432", opacity = 0.35 }),
  svg.rect(22, 22, PAGE - 44, HEIGHT - 44, svg.stroke(palette.gold, 6), 14),
  svg.circle(PAGE / 2, 180, 82, svg.inked(palette.wine, palette.gold, 7)),
  svg.at(PAGE / 2, 232, motifs.lotus(palette.gold, palette.cream), 1.85),
  svg.line("M80 302H200M104 328H176", palette.gold, 8),
}, ZOOM)

return {
  pictures = {
    ["items/book/cover"] = cover,
    ["items/book/0"] = spread(palette.teal, title),
    ["items/book/1"] = spread(palette.green, { key(answers.LETTER_KEY, palette.lapis, 86), curl(1, 0.8) }),
    ["items/book/2"] = spread(palette.lapis, {
      key(answers.CREATURE_KEY, palette.red, 69), facing(-1), facing(1), curl(1, 0.8),
    }),
    -- The last spread turns back.
    ["items/book/3"] = spread(palette.red, { key(answers.DIGIT_KEY, "#1F5F5C", 86), curl(-1, 0.8) }),
  },
}
