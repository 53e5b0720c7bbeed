-- What the kitchen shows while the pancake is made: the milk and the mix as they pour, a cracking egg, and the fire.
local C = require "lib.component"
local air = require "models.effects.air"
local animation = require "lib.animation"
local effect = require "models.effects.effect"
local flame = require "models.effects.flame"
local items = require "models.items"
local materials = require "lib.materials"
local pantry = require "models.items.pantry"
local place = require "lib.place"
local shapes = require "lib.shapes"

local keys, paint = animation.keys, materials.paint
local MIX, PACK_SIZE = 25, 0.36
local HALF_SHELL = { { 0.054, 0 }, { 0.048, 0.035 }, { 0.028, 0.066 }, { 0, 0.075 } }

local cooking = { PACK_SIZE = PACK_SIZE }

-- Half an eggshell, open downwards.
function cooking.shell(options)
  return place.prop(options, {
    shapes.lathe { profile = HALF_SHELL, sides = 10, material = paint("#FFF2DC", 0.3) },
    shapes.disc { radius = 0.052, sides = 10, material = paint("#E0C8A0", 0), rot = shapes.FACE_DOWN },
  })
end

function cooking.yolk(options)
  return place.prop(options, {
    shapes.ball { radius = { 0.04, 0.03, 0.04 }, sides = 10, material = paint("#FFB41E", 1) },
  })
end

local function pouring_milk()
  local milk = paint("#FFFCF0", 0.6)
  local tipped = { 0, 0, 100, pos = { 0, 0.06, 0 } }
  local stream = shapes.tube {
    path = { { 0, 0, 0 }, { -0.035, -0.06, 0 }, { -0.05, -0.3, 0 } }, radius = { 0.024, 0.014 },
    material = milk,
  }
  local thin = { scale = { 1, 0.01, 1 } }
  return animation.animated({
    { name = "Bottle", pos = { 0, 0.04, 0 }, place.at({ 0, -0.18, 0 }, pantry.open_milk(), 0, PACK_SIZE) },
    { name = "Stream", pos = { -0.17, 0.06, 0 }, stream },
    shapes.disc { name = "Pool", radius = 0.205, material = milk, pos = { -0.227, -0.235, 0 }, rot = shapes.FACE_UP },
  }, {
    pour = {
      length = 3.5,
      keys("Bottle", { [0] = {}, [0.2] = {}, [0.9] = tipped, [2.8] = tipped, [3.4] = {} }),
      keys("Pool", { [1] = { scale = 0.3, pos = { 0, -0.07, 0 } }, [2.8] = {} }),
      keys("Stream", { [0.8] = thin, [1] = {} }),
      animation.show("Stream", { [0] = false, [0.8] = true, [2.8] = false }),
    },
  }, "pour")
end

local function pouring_mix()
  local carton = { name = "Carton", pos = { -0.06, 0.05, 0 }, rot = { 0, 0, -40 },
    place.at({ 0, -0.16, 0 }, items.model(MIX), 180, PACK_SIZE),
  }
  return animation.animated({ carton }, {
    shake = { length = 0.4, loop = true, animation.wave("Carton", { 0, 0, 6, pos = { 0, 0.015, 0 } }, 0.4) },
  }, "shake")
end

local powder = effect.once({}, "Powder", {
  {
    rate = 90, duration = 2.6, life = { 0.36, 0.44 }, offset = { 0, 0.06, 0 }, area = { 0.02, 0.01, 0.02 },
    gravity = 3.2,
    scatter = 0.06, size = { 0.03, 0.055 }, colors = { "#FFF4DC" },
  },
  {
    shape = "puff", rate = 7, duration = 2.6, life = { 0.7, 1 }, offset = { 0, -0.18, 0 }, area = { 0.08, 0, 0.08 },
    velocity = { 0, 0.12, 0 }, size = { 0.14, 0.22 }, colors = effect.fading("#FFF4DC", "70"),
  },
})

-- The halves part about the top of the egg.
local function half(name, side)
  return { name = name, pos = { 0, 0.054, 0 }, cooking.shell { pos = { 0, -0.054, 0 }, rot = { 0, 0, -90 * side } } }
end

cooking.templates = {
  ["Prop/AnimeMilk"] = pouring_milk(),
  ["Prop/AnimeHotCakeMix"] = pouring_mix(),
  ["Prop/AnimeTamago"] = {
    C.QuorAnimeTamago { m_TamagoLObj = "Left", m_TamagoRObj = "Right", m_TamagoKimiObj = "Yolk" },
    C.AudioSource { clip = "egg_crack" }, half("Left", 1), half("Right", -1), cooking.yolk { name = "Yolk" },
  },
  ["Effect/HotCakeMix"] = powder,
  ["Effect/ConroFire"] = {
    C.Light { strength = 2, flicker = 1, offset = { 0, 0.3, 0.4 } },
    place.ring(10, flame { size = 0.13, pos = { 0, -0.04, 0.25 } }),
    air.smoke { pos = { 0, 0.2, 0 }, scale = 0.2, color = "#FFFFFF" },
  },
}

return cooking
