-- The faces of the coins, and the engravings that show how each ring coin must be turned.
local answers = require "models.items.answers"
local palette = require "lib.palette"
local signs = require "art.signs"
local svg = require "lib.svg"

local RADIUS, RING_RADIUS, ZOOM = 100, 68, 2
local GOLD, DARK_GOLD = "#F2C25A", "#8A5420"

-- Each ring has a pointer and a dot, which start at these eighths of a turn from the top.
local RING_COINS = {
  [34] = { color = "#2B8F8C", pointer = 5, dot = 0 },
  [35] = { color = "#274B86", pointer = 3, dot = 5 },
  [36] = { color = "#B4472F", pointer = 6, dot = 2 },
}

local function round_picture(radius, body)
  return svg.picture(2 * radius, 2 * radius, svg.at(radius, radius, body), ZOOM)
end
local function backed(radius, color, body)
  return round_picture(radius, { svg.rect(-radius, -radius, 2 * radius, 2 * radius, color), body })
end
local function turned(eighths, body) return svg.at(0, 0, body, 1, eighths * 45) end

-- Eight studs, with a crest in place of the top one.
local function rim(coin)
  return {
    svg.circle(0, 0, RADIUS - 2, svg.inked(GOLD, DARK_GOLD, 4)),
    svg.times(7, function(i) return turned(i, svg.circle(0, -83, 6.5, DARK_GOLD)) end),
    svg.path("M-19 -94H19L0 -70Z", svg.inked(coin.color, DARK_GOLD, 3)),
  }
end

local function ring(coin)
  return {
    svg.circle(0, 0, RING_RADIUS - 2, svg.inked(coin.color, DARK_GOLD, 4)),
    svg.faded(0.4, svg.ring(8, svg.line("M0 -22V-64", GOLD, 2), 22.5)),
    turned(coin.pointer, svg.path("M0 -62L22 -32H9V0H-9V-32H-22Z", svg.inked(palette.white, palette.ink, 3))),
    turned(coin.dot, svg.circle(0, -44, 12, svg.inked(GOLD, palette.ink, 3))),
    svg.circle(0, 0, 16, svg.inked(GOLD, palette.ink, 3)),
  }
end

local pictures = {}

for number, coin in pairs(RING_COINS) do
  pictures["items/rim/" .. number] = backed(RADIUS, GOLD, rim(coin))
  pictures["items/ring/" .. number] = backed(RING_RADIUS, DARK_GOLD, ring(coin))
  pictures["items/engraving/" .. number] = round_picture(RADIUS, {
    rim(coin), turned(answers.RING_STEPS[number], ring(coin)),
  })
end

for index, coin in ipairs(answers.TRAY_COINS) do
  pictures["items/tray_coin/" .. index - 1] = backed(RADIUS, GOLD, {
    svg.circle(0, 0, 86, svg.inked("#3E3A8C", DARK_GOLD, 4)),
    svg.at(0, 0, signs.draw(coin.emblem, "#FFE9A0", "#3E3A8C"), 1.45),
  })
end

return { pictures = pictures }
