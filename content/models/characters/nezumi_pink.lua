-- The pink mouse, a cook in spectacles who cannot leave a pancake alone.
local C = require "lib.component"
local animation = require "lib.animation"
local lever_handle = require "models.props.lever_handle"
local materials = require "lib.materials"
local mouse = require "models.characters.mouse"
local pancake = require "models.props.pancake"
local place = require "lib.place"
local shapes = require "lib.shapes"
local spectacles = require "models.props.spectacles"
local states = require "models.characters.nezumi_pink_states"
local tables = require "lib.tables"
local vector = require "lib.vector"

local paint = materials.paint

local COAT = {
  fur = "#F593A8", light = "#FCDCDC", inner = "#E8708C", blush = "#F25A74", nose = "#C83C60", line = "#9A3A54",
}
local WHITE, TIE = paint("#FFF8EE", 0.1), paint("#C43C38", 0.1)

local function on_apron(u, v)
  local radius, y = table.unpack(vector.along(mouse.BODY, 0.27 + v * 0.52))
  return vector.polar((0.5 - u) * vector.mix(132, 86, v), radius + 0.016, y)
end

-- A frilled apron and a bow tie.
local clothes = {
  shapes.surface { cells = { 14, 10 }, point = on_apron, material = paint("#4A9C98", 0.05) },
  tables.times(15, function(i)
    local u = (i - 1) / 14
    return shapes.ball {
      radius = { 0.05, 0.05, 0.02 }, sides = 6, pos = on_apron(u, 0), rot = { 22, (0.5 - u) * 132, 0 },
      material = WHITE,
    }
  end),
  shapes.torus { radius = 0.477, thickness = 0.025, sides = 24, pos = { 0, 0.85, 0 }, material = WHITE },
  shapes.torus { radius = 0.25, thickness = 0.06, pos = { 0, 1.33, 0.01 }, rot = { 8, 0, 0 }, material = TIE },
  shapes.ball { radius = 0.055, sides = 8, pos = { 0, 1.24, 0.35 }, material = TIE },
  place.mirror { pos = { 0, 1.24, 0.345 }, rot = { 0, 14, -97 },
    shapes.lathe {
      profile = { { 0, 0 }, { 0.04, 0.04 }, { 0.08, 0.14 }, { 0.06, 0.19 }, { 0, 0.2 } }, smooth = true, sides = 10,
      scale = { 1, 1, 0.5 }, material = TIE,
    },
  },
}

-- A cook's hat.
local hat = { name = "Hat", pos = { 0, 0.46, 0.05 }, rot = { 0, 0, 4 },
  shapes.cylinder { radius = 0.2, height = 0.17, bevel = 0.02, material = WHITE },
  place.ring(6, shapes.ball { radius = 0.135, pos = { 0, 0.25, 0.14 }, material = WHITE }),
  shapes.ball { radius = 0.17, pos = { 0, 0.3, 0 }, material = WHITE },
}

-- Cream on her cheek and her nose.
local cream = { name = "Cream", active = false,
  shapes.ball {
    radius = { 0.075, 0.055, 0.04 }, sides = 8, pos = { 0.22, -0.29, 0.41 }, rot = { 30, 25, 20 }, material = WHITE,
  },
  shapes.ball { radius = 0.035, sides = 6, pos = { 0.29, -0.23, 0.41 }, material = WHITE },
  shapes.ball { radius = { 0.045, 0.028, 0.04 }, sides = 8, pos = { -0.015, -0.098, 0.655 }, material = WHITE },
}

-- The stolen dish, carried before her in both paws.
local dish = { name = "Dish", pos = { 0, 0.92, 0.98 }, scale = 1.25,
  pancake.plate { name = "Plate", active = false }, pancake.stack { name = "Pancake", active = false },
  pancake.toppings {
    name = "Fruits", active = false, counts = pancake.STOLEN_COUNTS,
  },
}

local fork = pancake.fork { name = "Fork", active = false, scale = 1.25,
  { name = "Bite", pos = { 0, 0.38, 0 },
    pancake.morsel { name = "Morsel", active = false, rot = 160 },
    { name = "MorselFruit", active = false, pos = { 0, 0.07, -0.02 }, scale = 0.8, pancake.TOPPING.strawberry },
  },
}

local lever = lever_handle { name = "Lever", active = false, rot = { 8, 0, 14 } }

local golden = spectacles { name = "GoldenGlasses", active = false, golden = true }
local figure = {
  mouse.figure(COAT, {
    body = { clothes, dish }, head = { hat, cream, spectacles { name = "Glasses" }, golden }, right = fork,
    left = lever,
  }),
}
local paths = animation.paths(figure)
figure[2] = C.QuorCharaNezumiPink {
  m_CreamObj = paths.Cream, m_MeganeObj = paths.Glasses, m_MeganeGoldObj = paths.GoldenGlasses,
  m_PancakeObj = paths.Pancake, m_PancakeFruitsObj = paths.Fruits, m_PancakeSaraObj = paths.Plate,
  m_ForkObj = paths.Fork, m_PancakeCutObj = paths.Morsel, m_PancakeCutFruitsObj = paths.MorselFruit,
  m_LeverObj = paths.Lever,
}

return { templates = { ["Chara/NezumiPink"] = animation.animated(figure, states) } }
