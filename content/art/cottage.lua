-- The cottage's own patterns: its painted border, ceiling, rug, tiles and quilt, and the magician's portrait.
local outline = require "lib.outline"
local palette = require "lib.palette"
local random = require "lib.random"
local svg = require "lib.svg"

local circle, ellipse, line, path, rect = svg.circle, svg.ellipse, svg.line, svg.path, svg.rect
local GOLD, CREAM, PLUM, SAGE, RUST = palette.gold, palette.cream, "#4A3C86", "#4E8A7C", "#B4523A"

local function star(x, y, radius, color)
  return svg.at(x, y, svg.polygon(outline.star(4, radius, radius / 3), color))
end

local function flower(petal, heart) return { svg.ring(6, ellipse(0, -11, 6, 9, petal)), circle(0, 0, 6, heart) } end

local function border()
  local leaf = path("M0 0Q8 -14 22 -10Q16 4 0 0", SAGE)
  return svg.picture(192, 64, {
    rect(0, 0, 192, 64, "#7E3A34"), line("M0 4H192M0 60H192", GOLD, 3),
    line("M0 32Q24 8 48 32T96 32T144 32T192 32", "#7FB49C", 3),
    svg.row(2, 0, 0, 96, { svg.at(4, 44, leaf), svg.at(68, 28, leaf) }),
    svg.at(48, 32, flower(CREAM, GOLD)), svg.at(144, 32, flower(GOLD, RUST)),
  }, 2)
end

local function ceiling()
  local roll = random.new(3)
  return svg.picture(256, 256, {
    rect(0, 0, 256, 256, "#35306E"),
    svg.times(16, function(i)
      return star((i - 1) % 4 * 64 + roll(14, 50), (i - 1) // 4 * 64 + roll(14, 50), roll(4, 12), GOLD)
    end),
  }, 2)
end

local function rug()
  return svg.picture(400, 400, svg.at(200, 200, {
    rect(-200, -200, 400, 400, PLUM), circle(0, 0, 190, svg.stroke(GOLD, 5)), circle(0, 0, 150, svg.stroke(CREAM, 6)),
    svg.ring(20, { star(0, -170, 13, GOLD), svg.at(0, 0, circle(0, -170, 4, CREAM), 1, 9) }),
    circle(0, 0, 146, "#9A4038"), svg.ring(12, svg.at(0, -118, flower(CREAM, GOLD))),
    svg.ring(12, path("M0 -136Q9 -118 0 -98Q-9 -118 0 -136", "#7FB49C"), 15),
    circle(0, 0, 88, svg.inked(SAGE, GOLD, 5)), svg.polygon(outline.star(8, 76, 34), CREAM), circle(0, 0, 24, PLUM),
  }), 2)
end

local function tile()
  return svg.picture(64, 64, {
    rect(0, 0, 64, 64, "#B8A88C"), rect(1, 1, 62, 62, "#F4ECDA", 3),
    svg.at(32, 32, { svg.at(0, 0, flower("#4A70B0", GOLD), 0.75), svg.ring(4, circle(27, 27, 5, "#4A70B0")) }),
  }, 2)
end

local function quilt()
  local patches = { PLUM, CREAM, RUST, SAGE, GOLD }
  return svg.picture(240, 160, svg.times(24, function(i)
    local x, y = (i - 1) % 6 * 40, (i - 1) // 6 * 40
    return { rect(x, y, 40, 40, svg.inked(patches[i * 2 % 5 + 1], CREAM, 2)), star(x + 20, y + 20, 10, "#FFF4D8") }
  end), 2)
end

-- What he loves best, framed.
local function still_life()
  return svg.picture(160, 130, {
    rect(0, 0, 160, 130, "#3E6A66"), rect(0, 92, 160, 38, "#8A5A38"), ellipse(80, 102, 60, 14, CREAM),
    svg.times(4, function(i) return rect(38, 98 - i * 14, 84, 16, svg.inked("#F0C470", "#B86E2A", 3), 8) end),
    path("M46 44H114Q114 56 106 54Q104 74 96 56Q76 54 70 58Q64 80 58 54Q46 56 46 44", "#9A4A16"),
    rect(70, 34, 20, 11, "#FFF0A0", 3), line("M62 26Q56 18 63 10M98 26Q92 18 99 10", "#C8DCD4", 3),
  }, 2)
end

return {
  pictures = {
    ["cottage/border"] = border(), ["cottage/ceiling"] = ceiling(), ["cottage/rug"] = rug(), ["cottage/tile"] = tile(),
    ["cottage/quilt"] = quilt(), ["cottage/still_life"] = still_life(),
  },
}
