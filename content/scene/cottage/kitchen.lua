-- The kitchen: a counter with the mixing bowl, the stove beside it, and the pancake in all its stages.
local C = require "lib.component"
local clutter = require "models.cottage.clutter"
local cooking = require "models.cottage.cooking"
local items = require "models.items"
local joinery = require "models.cottage.joinery"
local materials = require "lib.materials"
local pancake = require "models.props.pancake"
local pantry = require "models.items.pantry"
local place = require "lib.place"
local plan = require "scene.cottage.plan"
local shapes = require "lib.shapes"
local vector = require "lib.vector"

local wall, paint, IRON = plan.walls.kitchen, materials.paint, materials.paint("#45424C", 0.4)
local TOP, DEPTH, STOVE_TOP, DISH_SIZE = 0.96, 1.7, 1.13, 0.65
local MIX, PANCAKE = 25, 37

local kitchen = {
  BOWL = { -27.43, 26.13, 16.65 }, PAN = { -28.462, 26.43, 16.425 }, PLATE = { -26.908, 26.13, 16.983 },
}

local function knob(pos) return shapes.ball { radius = 0.04, sides = 8, material = materials.BRASS, pos = pos } end

local rolling_pin = { pos = { -0.6, TOP + 0.045, 0.1 }, rot = { 0, 25, 0 },
  shapes.rod {
    from = { -0.13, 0, 0 }, to = { 0.13, 0, 0 }, radius = 0.045, sides = 12, material = materials.wood("#E8C894"),
  },
  shapes.rod { from = { -0.26, 0, 0 }, to = { 0.26, 0, 0 }, radius = 0.018, material = materials.RED },
}

local counter = {
  shapes.block { size = { 1.8, TOP - 0.08, DEPTH - 0.12 }, bevel = 0.03, cell = 0.3, material = joinery.SAGE },
  shapes.block {
    size = { 1.92, 0.09, DEPTH }, bevel = 0.03, cell = 0.15, material = joinery.PINE, pos = { 0, TOP - 0.09, 0 },
  },
  place.mirror(joinery.panel {
    size = { 0.8, 0.68 }, material = joinery.SAGE, inset = materials.CREAM, pos = { 0.42, 0.46, 0.06 - DEPTH / 2 },
    knob { -0.35, 0.1, -0.06 },
  }),
  clutter.jars { count = 3, pos = { -0.35, TOP, 0.62 } }, rolling_pin,
}

local stove = {
  joinery.bricks { size = { 1.7, STOVE_TOP - 0.08, 1.3 }, brick = { 0.42, 0.21 } },
  shapes.block {
    size = { 1.74, 0.08, 1.38 }, bevel = 0.025, cell = 0.2, material = IRON, pos = { 0, STOVE_TOP - 0.08, 0 },
  },
  joinery.panel {
    size = { 0.7, 0.55 }, material = IRON, inset = materials.glow("#FF8A30", 1.4), pos = { -0.3, 0.5, -0.66 },
    place.row(4, 0.11, shapes.box { size = { 0.05, 0.4, 0.06 }, material = IRON }),
  },
  clutter.kettle { pos = { 0.45, STOVE_TOP, 0.2 }, rot = 160 }, clutter.candle { pos = { -0.7, STOVE_TOP, 0.45 } },
}

local function hanging_pan(index)
  local radius = 0.13 + index % 3 * 0.045
  return clutter.pan { radius = radius, pos = { 0, -0.32 - radius, 0 }, rot = { 0, 90, 90 } }
end

local on_the_wall = {
  shapes.panel {
    size = { 3.6, 0.9 }, repeats = { 12, 3 }, cell = 0.3, material = materials.picture("cottage/tile", 0.5),
    pos = { 0.3, 1.4, -0.1 },
  },
  shapes.box { size = { 3.7, 0.07, 0.26 }, bevel = 0.02, material = joinery.OAK, pos = { 0.3, 1.88, 0 } },
  shapes.rod { from = { 0.3, 2.95, -0.08 }, to = { 2, 2.95, -0.08 }, radius = 0.025, material = IRON },
  place.at({ 1.15, 2.95, -0.12 }, place.row(4, 0.42, hanging_pan)),
  place.at({ -0.75, 2.4, 0 }, joinery.shelf {
    width = 1.6, clutter.jars { count = 2, color = "#B4523A", pos = { -0.4, 0, 0 } },
    clutter.potions { count = 2, pos = { 0.4, 0, 0 } },
  }),
  clutter.herbs { count = 5, pos = { -0.6, 3.7, -0.2 } },
}

local bowl = {
  name = "Bowl", pos = kitchen.BOWL,
  shapes.lathe {
    profile = { { 0, 0 }, { 0.12, 0 }, { 0.21, 0.08 }, { 0.25, 0.2 }, { 0.235, 0.2 }, { 0.19, 0.085 }, { 0, 0.04 } },
    smooth = true, sides = 28, material = paint("#3F8C9C", 0.7),
  },
  shapes.torus { radius = 0.243, thickness = 0.014, sides = 28, material = materials.CREAM, pos = { 0, 0.2, 0 } },
}

local trivet = { pos = kitchen.PAN,
  clutter.pan { radius = 0.27, depth = 0.06, rot = -50 },
  place.ring(5, shapes.rod { from = { 0, -0.13, 0.2 }, to = { 0, -0.015, 0.15 }, radius = 0.018, material = IRON }),
  shapes.torus { radius = 0.25, thickness = 0.025, material = materials.BRASS, pos = { 0, -0.12, 0 } },
}

kitchen.scenery = {
  wall.at(-0.5, 0, DEPTH / 2, counter), wall.at(1.32, 0, 0.67, stove), wall.at(0, 0, 0, on_the_wall), trivet,
  wall.at(-1.85, 0, 0.55, clutter.barrel { clutter.pile { count = 2, pos = { 0, 0.9, 0 } } }),
  wall.at(-1.85, 0, 1.3, clutter.sack {}),
}

-- What is left of an ingredient beside the bowl, and what it adds to the bowl until the batter goes into the pan.
local function used(name, beside, remains, contents)
  return {
    name = name, pos = kitchen.BOWL, active = false, place.at(beside, remains, 165), { name = "InBowl", contents },
  }
end

local function pack(model) return { scale = cooking.PACK_SIZE, model } end

local function in_pan(name, raw)
  return pancake.cake {
    name = name, raw = raw, active = false, pos = vector.add(kitchen.PAN, { 0, 0.015, 0 }), scale = DISH_SIZE,
  }
end

kitchen.gimmick = {
  name = "ShikakeKitchen",
  C.QuorShikakeKitchen {
    m_TamagoKaraObj = "Shells", m_MilkKaraObj = "MilkBottle", m_HotCakeMixKaraObj = "MixCarton",
    m_AnimeTamagoPrefab = "Prop/AnimeTamago", m_AnimeHotCakeMixPrefab = "Prop/AnimeHotCakeMix",
    m_EffHotCakeMixPrefab = "Effect/HotCakeMix", m_AnimeMilkPrefab = "Prop/AnimeMilk",
    m_HotCakeYakumaeObj = "Batter", m_HotCakeYaitaObj = "Baked", m_SaraObj = "Plate", m_HotCakeObj = "Pancake",
    m_HotCakeToppingMaeObj = "BarePancake", m_EffConroFirePrefab = "Effect/ConroFire",
  },
  bowl,
  used("Shells", { -0.28, 0.05, 0.3 }, place.ring(4, cooking.shell { pos = { 0, 0, 0.075 }, rot = { -115, 0, 0 } }),
    place.ring(3, cooking.yolk { pos = { 0, 0.115, 0.11 } })),
  used("MilkBottle", { -0.25, 0, -0.4 }, pack(pantry.open_milk()),
    shapes.disc { radius = 0.205, material = paint("#FFFCF0", 0.6), pos = { 0, 0.105, 0 }, rot = shapes.FACE_UP }),
  used("MixCarton", { 0.38, 0, -0.25 }, pack(items.model(MIX)),
    shapes.cylinder {
      radius = 0.12, top = 0.015, height = 0.13, material = materials.matte("#F8E8C4"), pos = { 0, 0.05, 0 },
    }),
  in_pan("Batter", true), in_pan("Baked", false),
  pancake.plate { name = "Plate", pos = kitchen.PLATE, scale = DISH_SIZE - 0.005, active = false },
  {
    name = "Pancake", pos = kitchen.PLATE, rot = { 0, 170, 0 }, scale = DISH_SIZE, active = false, items.model(PANCAKE),
  },
  {
    name = "BarePancake", pos = vector.add(kitchen.PLATE, { 0, 0.052, 0 }), active = false,
    pancake.stack { syrup = false, pos = { 0, -0.052, 0 }, scale = DISH_SIZE },
  },
}

return kitchen
