-- The clues in the cottage: the star chart with the rack's signs, and the wall hanging.
local answers = require "scene.cottage.answers"
local coins = require("models.items.answers").TRAY_COINS
local palette = require "lib.palette"
local random = require "lib.random"
local signs = require "art.signs"
local svg = require "lib.svg"
local things = require "art.things"

local circle, line, path, rect = svg.circle, svg.line, svg.path, svg.rect
local NIGHT, ENAMEL, GOLD, CREAM = "#18244E", "#3E3A8C", palette.gold, palette.cream

local sun = { svg.ring(16, path("M-6 -30L0 -48L6 -30Z", palette.coral)), circle(0, 0, 33, "#FFC83A") }

local function medallion(sign)
  return { circle(0, 0, 47, svg.inked(CREAM, GOLD, 6)), svg.at(0, 0, signs.draw(sign, NIGHT, CREAM), 0.74) }
end

local function star_chart()
  local roll, sign_on = random.new(6), {}
  for _, entry in ipairs(answers.RACK) do sign_on[entry.orbit] = entry.sign end
  local function radius(orbit) return 32 + orbit * 54 end
  local function mark(orbit)
    local turn = (orbit % 2 == 0 and 1 or -1) * (24 - orbit * 2)
    local body = sign_on[orbit] and svg.at(0, 0, medallion(sign_on[orbit]), 0.68)
      or circle(0, 0, 8, svg.inked(NIGHT, GOLD, 2))
    return svg.at(0, 0, svg.at(0, -radius(orbit), body, 1, -turn), 1, turn)
  end
  return svg.picture(340, 460, {
    rect(0, 0, 340, 460, NIGHT),
    svg.times(60, function() return circle(roll(0, 340), roll(0, 460), roll(0.6, 1.6), "#AAB6E0") end),
    svg.at(170, 404, {
      svg.times(6, function(orbit) return circle(0, 0, radius(orbit), svg.stroke(GOLD, 2.6)) end), sun,
      svg.times(6, mark),
    }),
  }, 2)
end

local function hanging()
  local function pair(number)
    return svg.at(30, 44 + (number - 1) * 82, {
      rect(0, 0, 260, 76, CREAM, 14), svg.at(52, 38, things.draw(coins[number].thing), 0.76),
      line("M112 31H148M112 45H148", "#7E3A34", 6), circle(208, 38, 31, svg.inked(ENAMEL, GOLD, 5)),
      svg.at(208, 38, signs.draw(coins[number].emblem, "#FFE9A0", ENAMEL), 0.5),
    })
  end
  return svg.picture(320, 576, {
    rect(0, 0, 320, 576, "#7E3A34"), rect(12, 12, 296, 552, svg.stroke(GOLD, 4)),
    svg.row(9, 40, 28, 30, circle(0, 0, 5, GOLD)), svg.row(9, 40, 547, 30, circle(0, 0, 5, GOLD)), svg.times(6, pair),
  }, 2)
end

local pictures = {
  ["cottage/star_chart"] = star_chart(), ["cottage/hanging"] = hanging(),
  ["cottage/sun"] = svg.picture(108, 108, { rect(0, 0, 108, 108, NIGHT), svg.at(54, 54, sun) }, 2),
}
for _, entry in ipairs(answers.RACK) do
  pictures["cottage/sign/" .. entry.sign] = svg.picture(100, 100, svg.at(50, 50, medallion(entry.sign)), 2)
end
for _, coin in ipairs(coins) do
  pictures["cottage/thing/" .. coin.thing] = svg.picture(100, 100, svg.at(50, 50, things.draw(coin.thing)), 2)
end

return { pictures = pictures }
