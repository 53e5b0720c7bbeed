-- What can be eaten or cooked with. Each stands on y = 0.
local materials = require "lib.materials"
local outline = require "lib.outline"
local pancake = require "models.props.pancake"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local paint = materials.paint
local EGG = { { 0, 0 }, { 0.11, 0.04 }, { 0.155, 0.16 }, { 0.125, 0.31 }, { 0.06, 0.39 }, { 0, 0.41 } }

-- Three eggs in a blue bowl.
local function eggs()
  local bowl = { { 0, 0 }, { 0.2, 0.01 }, { 0.36, 0.12 }, { 0.43, 0.27 }, { 0.39, 0.26 }, { 0.3, 0.12 }, { 0, 0.07 } }
  return {
    shapes.lathe { profile = bowl, smooth = true, sides = 28, material = paint("#4A8CD0", 0.7) },
    shapes.torus { radius = 0.415, thickness = 0.022, sides = 28, pos = { 0, 0.27, 0 }, material = materials.CREAM },
    place.ring(3, function(i)
      local shell = paint(i == 1 and "#EAC090" or "#FFF6E6", 0.3)
      return shapes.lathe {
        profile = EGG, smooth = true, steps = 3, sides = 18, pos = { 0, 0.12, 0.14 }, rot = { 16, 0, 0 },
        material = shell,
      }
    end),
  }
end

-- A bottle with a cow on its label.
local function open_milk()
  local bottle = {
    { 0, 0 }, { 0.21, 0 }, { 0.24, 0.04 }, { 0.24, 0.52 }, { 0.22, 0.62 }, { 0.15, 0.74 }, { 0.125, 0.82 },
    { 0.125, 0.92 },
  }
  return {
    shapes.lathe { profile = bottle, sides = 24, material = paint("#FFFCF4", 0.9) },
    shapes.lathe {
      profile = { { 0.245, 0.1 }, { 0.245, 0.5 } }, sides = 24, material = materials.picture("items/milk", 0.3),
    },
    shapes.torus { radius = 0.12, thickness = 0.025, sides = 20, pos = { 0, 0.92, 0 }, material = materials.CREAM },
    shapes.disc { radius = 0.12, pos = { 0, 0.9, 0 }, rot = shapes.FACE_UP, material = paint("#D8D0C0", 0.3) },
  }
end

local function milk()
  return {
    open_milk(),
    shapes.cylinder {
      radius = 0.155, height = 0.09, bevel = 0.025, sides = 20, pos = { 0, 0.89, 0 }, material = materials.RED,
    },
  }
end

-- A carton with a pancake on its front and its flaps ajar.
local function mix()
  local card = paint("#D9503C", 0.15)
  return {
    shapes.block { size = { 0.68, 0.88, 0.28 }, bevel = 0.015, material = card },
    shapes.panel { size = { 0.65, 0.845 }, pos = { 0, 0.44, -0.143 }, material = materials.picture("items/mix", 0.15) },
    place.mirror({ pos = { 0, 0.875, -0.135 }, rot = { -24, 0, 0 },
      shapes.box { size = { 0.66, 0.014, 0.14 }, pos = { 0, 0, 0.07 }, bevel = 0.005, material = materials.CREAM },
    }, "z"),
  }
end

-- A wedge with holes right through it, and a darker rind.
local function cheese()
  local side = { { -0.48, 0 }, { 0.46, 0 }, { 0.46, 0.56 }, { -0.48, 0.16 } }
  local holes = { { 0.24, 0.33, 0.09 }, { -0.02, 0.14, 0.075 }, { -0.27, 0.11, 0.045 }, { 0.31, 0.11, 0.05 } }
  local dent = paint("#D08418", 0.1)
  return {
    shapes.extrusion {
      outline = side, depth = 0.5, bevel = 0.022, material = paint("#FFBE34", 0.25),
      holes = tables.map(holes, function(hole) return outline.moved(outline.circle(hole[3], 14), hole[1], hole[2]) end),
    },
    shapes.extrusion {
      outline = outline.moved(outline.scaled(side, 0.92, 0.85), 0, 0.03), depth = 0.4, material = dent,
    },
    shapes.block {
      size = { 0.06, 0.575, 0.51 }, pos = { 0.47, 0, 0 }, bevel = 0.025, material = paint("#F09A28", 0.4),
    },
    tables.map({ { -0.24, -0.08, 0.07 }, { 0.02, 0.1, 0.09 }, { 0.26, -0.09, 0.06 } }, function(spot)
      local y = vector.mix(0.16, 0.56, (spot[1] + 0.48) / 0.94)
      return shapes.ball {
        radius = { spot[3], 0.008, spot[3] }, pos = { spot[1], y, spot[2] }, rot = { 0, 0, 23 }, material = dent,
      }
    end),
  }
end

local function standing(model, height, scale, pitch, yaw)
  return {
    model = model, zoom = { pos = { 0, -height * scale / 2, 0 }, rot = { -pitch, yaw, 0 }, scale = scale },
    portrait = { rot = { 0, yaw, 0 }, pitch = pitch },
  }
end

-- Only butter and one berry: the toppings that count are the magician's own.
local function baked()
  return {
    pancake.plate(), pancake.stack(), place.at({ 0.13, pancake.TOP, -0.05 }, pancake.TOPPING.strawberry),
    shapes.block {
      size = { 0.14, 0.06, 0.13 }, bevel = 0.02, pos = { -0.03, pancake.TOP, 0 }, rot = 30,
      material = paint("#FFE680", 0.5),
    },
  }
end

return {
  open_milk = open_milk,
  items = {
    [17] = standing(eggs, 0.5, 1.9, 22, 0), [18] = standing(milk, 0.98, 1.7, 8, 0),
    [25] = standing(mix, 0.92, 1.7, 8, 20),
    [29] = standing(cheese, 0.56, 1.6, 20, -18), [37] = standing(baked, 0.36, 1.9, 26, 0),
  },
}
