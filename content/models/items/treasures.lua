-- The golden glasses, the game console and the scroll. Each is centred.
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local shapes = require "lib.shapes"
local spectacles = require "models.props.spectacles"
local tables = require "lib.tables"

local paint = materials.paint
local PAPER, RIBBON = paint("#F4D8A0", 0.05), paint("#5A54B8", 0.3)
local SHEET = { 1.92, 0.9 }

local function glasses()
  return { spectacles { golden = true, pos = { 0, -0.085, 0.28 }, rot = 180, scale = 0.9, detail = 1.6 } }
end

-- A pocket console with a cross, two buttons and a game under way.
local function console()
  local dark = paint("#34303E", 0.4)
  local function button(x, y, color)
    return shapes.ball { radius = { 0.048, 0.048, 0.03 }, pos = { x, y, -0.065 }, material = paint(color, 0.7) }
  end
  local function slab(width, height, round, depth, pos, material)
    return shapes.extrusion {
      outline = outline.rect(width, height, round), depth = depth, bevel = depth / 4, pos = pos, material = material,
    }
  end
  return {
    slab(1.1, 0.56, 0.17, 0.13, nil, paint("#E8584C", 0.6)), slab(0.58, 0.43, 0.04, 0.03, { 0, 0, -0.06 }, dark),
    shapes.panel { size = { 0.5, 0.344 }, pos = { 0, 0, -0.077 }, material = materials.picture("items/screen", 0.8) },
    slab(0.18, 0.06, 0.015, 0.04, { -0.415, 0.03, -0.07 }, dark),
    slab(0.06, 0.18, 0.015, 0.04, { -0.415, 0.03, -0.07 }, dark), button(0.46, 0.08, "#FFD23A"),
    button(0.375, -0.02, "#58B8F0"),
    place.mirror {
      slab(0.09, 0.03, 0.012, 0.03, { 0.39, -0.16, -0.062 }, materials.CREAM),
      slab(0.2, 0.06, 0.025, 0.08, { 0.33, 0.28, 0 }, dark),
    },
  }
end

-- Paper wound on a stick with brass knobs, along y.
local function roll(radius)
  local reach = SHEET[2] / 2
  return {
    shapes.cylinder {
      radius = radius, height = SHEET[2], bevel = 0.012, sides = 18, pos = { 0, -reach, 0 }, material = PAPER,
    },
    place.mirror({
      shapes.cylinder {
        radius = radius + 0.015, height = 0.03, bevel = 0.01, pos = { 0, reach, 0 }, material = materials.DARK_WOOD,
      },
      shapes.ball { radius = 0.055, pos = { 0, reach + 0.075, 0 }, material = materials.BRASS },
    }, "y"),
  }
end

local function tied_scroll()
  return {
    roll(0.13), shapes.cylinder { radius = 0.138, height = 0.12, sides = 18, pos = { 0, -0.06, 0 }, material = RIBBON },
    shapes.box {
      size = { 0.07, SHEET[2] - 0.02, 0.012 }, pos = { 0.09, 0, -0.105 }, rot = -28, bevel = 0.004, material = PAPER,
    },
    tables.map({ -24, 18 }, function(turn)
      return {
        rot = { 0, 0, turn },
        shapes.box { size = { 0.06, 0.26, 0.012 }, pos = { 0, -0.14, -0.145 }, bevel = 0.004, material = RIBBON },
      }
    end),
    shapes.ball { radius = { 0.09, 0.09, 0.03 }, pos = { 0, 0, -0.15 }, material = materials.RUBY },
    shapes.extrusion {
      outline = outline.star(5, 0.055, 0.026), depth = 0.02, pos = { 0, 0, -0.176 }, material = materials.BRASS,
    },
  }
end

local function open_scroll()
  return {
    shapes.panel { size = SHEET, material = materials.shadowless(materials.picture "items/scroll") },
    place.row(2, SHEET[1] + 0.08, roll(0.06)),
  }
end

return {
  items = {
    [26] = {
      model = glasses, zoom = { rot = { -12, 20, 0 }, scale = 1.7 }, portrait = { rot = { 0, 14, -14 }, pitch = 20 },
    },
    [27] = { model = console, zoom = { rot = { 10, 14, 0 }, scale = 1.65 }, portrait = { rot = { 0, 15, 14 } } },
    [31] = { model = tied_scroll, zoom = { rot = { 0, 0, -40 }, scale = 1.6 }, portrait = { rot = { 0, 0, -40 } } },
    [32] = { model = open_scroll, zoom = { scale = 0.96 }, portrait = { rot = { 0, 25, 12 } } },
  },
}
