-- The clues of 2F, and the boards of its games.
local answers = require "scene.floor2.answers"
local item_answers = require "models.items.answers"
local motifs = require "art.motifs"
local palette = require "lib.palette"
local signs = require "art.signs"
local svg = require "lib.svg"

local circle, line, rect = svg.circle, svg.line, svg.rect
local INK, GOLD, CREAM = palette.ink, palette.gold, palette.cream
local FELT = "#2C6A48"

-- Drawn at 1000 units to the gimmick's one. Plus signs join the cells, and each line of them ends in its sum.
local function dice_tray()
  local size, pitch, sum_at = 830, 185, 352
  local function plus(x, y) return line(("M%g %gh22M%g %gv22"):format(x - 11, y, x, y - 11), CREAM, 6) end
  local function sum(x, y, value)
    return { rect(x - 46, y - 42, 92, 84, svg.inked(CREAM, GOLD, 5), 16), svg.text(x, y, 70, value, INK) }
  end
  local function line_of_cells(index)
    local at = (index - 2) * pitch
    return {
      svg.row(3, -pitch, at, pitch, rect(-76, -76, 152, 152, svg.inked("#1E4E36", GOLD, 4), 16)),
      plus(-pitch / 2, at), plus(pitch / 2, at), plus(at, -pitch / 2), plus(at, pitch / 2),
      line(("M272 %gh22M272 %gh22M%g 272v22M%g 272v22"):format(at - 7, at + 7, at - 7, at + 7), CREAM, 6),
      sum(sum_at, at, answers.ROW_SUMS[index]), sum(at, sum_at, answers.COLUMN_SUMS[index]),
      svg.at(at, -305, motifs.papyrus(GOLD, CREAM), 1.3), svg.at(-305, at, motifs.papyrus(GOLD, CREAM), 1.3, -90),
    }
  end
  return svg.picture(size, size, {
    rect(0, 0, size, size, FELT), svg.at(size / 2, size / 2, svg.times(3, line_of_cells)),
  }, 1)
end

local function cartouche()
  return svg.picture(500, 100, {
    rect(0, 0, 500, 100, CREAM),
    svg.row(5, 50, 50, 100, function(index)
      return svg.at(0, 0, signs.draw(item_answers.CARTOUCHE[index], INK, CREAM), 0.9)
    end),
  }, 2)
end

-- Three rows of ten squares.
local function senet()
  local function square(column, row)
    local dark = (column + row) % 2 == 0
    local marked = (column * 2 + row * 3) % 5 == 0
    return {
      rect(-24, -24, 48, 48, svg.inked(dark and palette.green or CREAM, GOLD, 2.5), 3),
      marked and svg.at(0, 0, motifs.rosette(dark and CREAM or palette.lapis, GOLD, palette.coral), 0.6) or "",
    }
  end
  return svg.picture(520, 164, {
    rect(0, 0, 520, 164, palette.lapis),
    svg.times(3, function(row)
      return svg.row(10, 35, row * 50 - 18, 50, function(column) return square(column, row) end)
    end),
    motifs.wear(520, 164),
  }, 2)
end

-- Rings of coloured fields that lead in to a rosette.
local function coil()
  local colors = { palette.lapis, CREAM, palette.green, CREAM }
  local function track(index)
    local radius, color = 146 - index * 30, colors[index * 2 % 4 + 1]
    local fields = 26 - index * 4
    return {
      circle(0, 0, radius + 12, svg.inked(color, GOLD, 3)),
      svg.ring(fields, rect(-6, -radius - 7, 12, 19, CREAM, 4), index * 9),
    }
  end
  return svg.picture(256, 256, svg.at(128, 128, {
    rect(-128, -128, 256, 256, GOLD), svg.times(3, track), circle(0, 0, 38, svg.inked(palette.coral, GOLD, 3)),
    motifs.rosette(CREAM, GOLD, palette.lapis),
  }), 2)
end

local function crack()
  local branches = "M128 128L104 96L112 62L88 30M128 128L166 104L178 66L214 44M128 128L170 146L196 184L232 196"
    .. "M128 128L120 170L92 192L86 232M128 128L86 134L58 112L20 122M112 62L140 36M170 146L206 132M120 170L150 204"
  return svg.picture(256, 256, {
    svg.at(2, 3, line(branches, "#F6ECC8", 6)), line(branches, "#2E1C16", 6),
    svg.polygon({ { 112, 112 }, { 140, 110 }, { 148, 136 }, { 124, 150 }, { 106, 134 } }, "#2E1C16"),
    circle(128, 129, 7, "#FF9A5C"),
  }, 2)
end

local pictures = {
  ["floor2/dice_tray"] = dice_tray(), ["floor2/cartouche"] = cartouche(), ["floor2/senet"] = senet(),
  ["floor2/coil"] = coil(), ["floor2/crack"] = crack(),
}
for index, sign in ipairs(item_answers.CARTOUCHE) do
  pictures["floor2/sign/" .. index] = svg.picture(100, 100, svg.at(50, 50, signs.draw(sign, INK, CREAM), 0.9), 2)
end

return { pictures = pictures }
