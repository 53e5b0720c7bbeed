-- The clues of 1F, and the faces of its locks.
local answers = require "scene.floor1.answers"
local item_answers = require "models.items.answers"
local motifs = require "art.motifs"
local palette = require "lib.palette"
local random = require "lib.random"
local signs = require "art.signs"
local svg = require "lib.svg"
local tables = require "lib.tables"

local circle, line, path, rect = svg.circle, svg.line, svg.path, svg.rect
local INK, PAPER, scheme = palette.ink, palette.cream, palette.schemes.floor1
local CELL = 100

local function frieze()
  local width, height = 600, 210
  local function creature(index)
    local drawing = signs.draw(item_answers.FRIEZE[index], index % 2 == 1 and "#D2452A" or "#1C3C80", PAPER)
    local faces_left = item_answers.FRIEZE_FACINGS[index] == "left"
    return svg.at(index * 114 - 42, 103, faces_left and svg.flipped(drawing) or drawing, 1.12)
  end
  return svg.picture(width, height, {
    rect(0, 0, width, height, PAPER), motifs.blocks(scheme, 0, width, 20, 24),
    motifs.blocks(scheme, height - 20, width, 20, 24),
    line("M14 162H586", palette.gold, 5), svg.times(5, creature), motifs.wear(width, height),
  }, 1.6)
end

-- Signs in ruled cells. `sign(column, row)` names each.
local function ruled(columns, rows, sign)
  return svg.times(rows, function(row)
    return svg.times(columns, function(column)
      return svg.at((column - 0.5) * CELL, (row - 0.5) * CELL, {
        rect(-50, -50, CELL, CELL, svg.inked(PAPER, "#CDB68A", 3)),
        svg.at(0, 0, signs.draw(sign(column, row), INK, PAPER), 0.72),
      })
    end)
  end)
end

local function dashed(x, y, width, height)
  return rect(x, y, width, height, {
    fill = "none", stroke = "#D2452A", stroke_width = 11, stroke_dasharray = "26 18",
  }, 24)
end

local function stele_grid()
  local grid = item_answers.STELE_GRID
  return svg.picture(5 * CELL, 4 * CELL, {
    rect(0, 0, 5 * CELL, 4 * CELL, "#E6D1A6"), dashed(26, 26, 448, 348),
    svg.at(50, 50, ruled(4, 3, function(column, row) return grid[row][column] end)),
  }, 1.5)
end

-- Neighbours differ, so that only the outline tells which three signs are meant.
local function stele_field()
  local field, shown = answers.FIELD, {}
  for number, window in ipairs(field.windows) do shown[window[1] .. "," .. window[2]] = answers.STELE_SIGNS[number] end
  local decoys = tables.join(answers.STELE_SIGNS, { "eye", "water", "crown", "harp", "boat" })
  local function sign(column, row)
    return shown[column .. "," .. row] or tables.cycle(decoys, column * 3 + row * 2 + row // 3)
  end
  return svg.picture(field.columns * CELL, field.rows * CELL, {
    ruled(field.columns, field.rows, sign), dashed(172, 172, 356, 256),
  })
end

local function plate_emblem()
  local function hole(column)
    return circle(column * 26 + 5, item_answers.PLATE_HOLES[column] * 24 + 7, 9, INK)
  end
  return svg.picture(140, 110, {
    rect(0, 0, 140, 110, scheme.deep), rect(12, 12, 116, 86, svg.inked(palette.gold, INK, 3), 10), svg.times(4, hole),
  }, 2)
end

local function bell()
  return {
    circle(0, -11, 3.2, svg.stroke(palette.gold, 2)), circle(0, 0, 10, svg.inked(palette.gold, INK, 1.5)),
    line("M-9 -2H9M0 4V9", INK, 1.5), circle(0, 4, 2, INK),
  }
end

-- A cat's face over the bells that mark each button.
local function bells()
  local BUNCHES = {
    { { 0, 13 } }, { { -12, 13 }, { 12, 13 } }, { { 0, -12 }, { -12, 13 }, { 12, 13 } },
    { { -12, -12 }, { 12, -12 }, { -12, 13 }, { 12, 13 } },
  }
  local function bunch(index)
    local spots = BUNCHES[answers.BUTTON_BELLS[index]]
    return svg.at(index * 70 - 25, 80, {
      rect(-31, -32, 62, 128, scheme.main, 14),
      svg.times(#spots, function(i) return svg.at(spots[i][1], spots[i][2], bell()) end),
    })
  end
  local cat = svg.mirror {
    path("M-0.5 -10H8L19 -20L21 0Q21 17 -0.5 18Z", palette.black), svg.ellipse(9, 2, 5.5, 3.4, palette.white),
    line("M16 10L34 7M16 12L33 15", palette.white, 1.2),
  }
  return svg.picture(300, 200, {
    rect(0, 0, 300, 200, svg.inked("#A8C8E4", palette.gold, 10)), svg.times(4, bunch), svg.at(150, 27, cat, 0.95),
  }, 2.5)
end

local function water()
  local roll = random.new(5)
  local function ripple()
    return svg.at(roll(10, 150), roll(8, 332), line("M-20 0Q-10 -7 0 0T20 0", "#DDF6FF", 3), roll(0.6, 1.2))
  end
  return svg.picture(160, 340, { rect(0, 0, 160, 340, "#3FA8E4"), svg.faded(0.75, svg.times(34, ripple)) }, 2)
end

local pictures = {
  ["floor1/frieze"] = frieze(), ["floor1/stele_grid"] = stele_grid(), ["floor1/stele_field"] = stele_field(),
  ["floor1/plate_emblem"] = plate_emblem(), ["floor1/bells"] = bells(), ["floor1/water"] = water(),
}
for number = 1, 3 do
  pictures["floor1/number" .. number] = svg.picture(64, 64, {
    rect(0, 0, 64, 64, palette.gold), circle(32, 32, 27, PAPER), svg.text(32, 32, 50, number, INK),
  }, 2)
end
for _, name in ipairs(tables.join(item_answers.FRIEZE, table.unpack(item_answers.STELE_GRID))) do
  pictures["floor1/sign/" .. name] = svg.picture(CELL, CELL, svg.at(50, 50, signs.draw(name, INK, PAPER)), 1.5)
end

return { pictures = pictures }
