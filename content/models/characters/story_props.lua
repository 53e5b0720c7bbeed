-- The things that come and go with the characters.
local C = require "lib.component"
local air = require "models.effects.air"
local broom = require "models.props.broom"
local materials = require "lib.materials"
local pancake = require "models.props.pancake"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local DISH_SIZE = 0.65
-- How far above the floor the game puts the origins of the mouse's ice and of her dish.
local ICE_HEIGHT, DISH_HEIGHT = 0.091, 0.215

-- A great crystal of ice, clear enough to show what it holds, with spikes round its foot. It stands on y = 0.
local function ice_block(size, spikes, seed)
  local roll = random.new(seed)
  local function spike(i)
    local yaw = 360 * i / spikes + roll(-8, 8)
    local behind = (1 - vector.cos(yaw)) / 2
    return shapes.crystal {
      radius = size[1] * roll(0.07, 0.11), height = size[2] * roll(0.8, 1.1) * (0.2 + 0.75 * behind ^ 2),
      material = materials.ICE, pos = vector.polar(yaw, size[1] * 0.55, -0.02), rot = { roll(8, 20), yaw, 0 },
    }
  end
  return {
    shapes.crystal {
      name = "Block", radius = size[1] * 0.64, height = size[2] * 1.3, material = materials.ICE,
      C.Renderer { color = "#A8DCFFB8" },
    },
    tables.times(spikes, spike),
    air.ice_sparkle { pos = { 0, size[2] * 0.6, 0 }, area = vector.scale(size, 1.1), scale = 0.5 },
  }
end

-- Her dish on a little round stool, with crumbs.
local half_eaten = {
  shapes.cylinder {
    radius = 0.37, height = 0.07, bevel = 0.02, sides = 20, material = materials.RED, pos = { 0, -0.07, 0 },
  },
  shapes.cylinder {
    radius = 0.36, top = 0.31, height = DISH_HEIGHT - 0.06, sides = 20, material = materials.DARK_WOOD,
    pos = { 0, -DISH_HEIGHT, 0 },
  },
  { scale = DISH_SIZE, rot = { 0, 115, 0 },
    pancake.plate(), pancake.stack { eaten = true },
    tables.map({ "blueberry", "strawberry", "cream" }, function(kind, i)
      return place.at(vector.polar(100 + i * 40, 0.17, pancake.TOP), pancake.TOPPING[kind])
    end),
    tables.times(5, function(i)
      return shapes.ball {
        radius = 0.018, sides = 5, pos = vector.polar(i * 17 - 50, 0.12 + i % 3 * 0.06, 0.045),
        material = materials.paint("#F0C878", 0),
      }
    end),
  },
}

-- The pancake as he remembers it: pale, inside a dotted ring.
local vanished = {
  C.Renderer { color = "#FFFFFFB4", emission = "#504838" },
  pancake.served { scale = DISH_SIZE, counts = pancake.STOLEN_COUNTS },
  place.ring(14, shapes.rod {
    from = { -0.04, 0.02, 0.4 }, to = { 0.04, 0.02, 0.4 }, radius = 0.014, material = materials.glow("#FFFFFF", 2),
  }),
}

return {
  templates = {
    ["Prop/NezumiIce"] = { place.at({ 0, -ICE_HEIGHT, 0.12 }, ice_block({ 1.06, 1.22, 0.96 }, 13, 3)) },
    ["Prop/TabekakePancake"] = half_eaten,
    ["Prop/TabekakePancakeIce"] = { place.at({ 0, -DISH_HEIGHT, 0 }, ice_block({ 0.66, 0.56, 0.66 }, 9, 8), 200) },
    ["Prop/NakunattaPancake"] = vanished,
    ["Prop/MahoHoki"] = broom { flying = true },
  },
}
