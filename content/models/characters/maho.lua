-- The magician: short, round and mostly hat and beard. He is 1.9 high. When he sits, his seat is 0.15 above his origin.
local C = require "lib.component"
local animation = require "lib.animation"
local face = require "models.characters.face"
local materials = require "lib.materials"
local outline = require "lib.outline"
local pancake = require "models.props.pancake"
local place = require "lib.place"
local rod = require "models.props.magic_rod"
local shapes = require "lib.shapes"
local states = require "models.characters.maho_states"
local tables = require "lib.tables"
local vector = require "lib.vector"

local paint = materials.paint

local SKIN_COLOR = "#F8C8A4"
local SKIN, HAIR, GOLD = paint(SKIN_COLOR, 0.08), paint("#FBF8F6", 0.05), paint("#F6C44C", 0.5)
local ROBE, FELT = paint("#5A54B8", 0.06), paint("#4A46A4", 0.06)
local SASH, SHOE = paint("#C8463C", 0.08), paint("#9A4E2C", 0.4)
local HIP, NECK, SKULL = 0.12, 0.8, 0.24
local GOWN = { { 0, 0.1 }, { 0.3, 0.1 }, { 0.39, 0.15 }, { 0.375, 0.36 }, { 0.31, 0.6 }, { 0.2, 0.8 }, { 0.1, 0.88 } }

-- A gold star sewn on at a yaw, leaning back with the cloth.
local function star(yaw, distance, y, lean, size)
  return shapes.extrusion {
    outline = outline.star(5, size, size * 0.48), depth = 0.016, pos = vector.polar(yaw, distance, y),
    rot = { -lean, yaw, yaw }, material = GOLD,
  }
end

local function robe()
  local function ring(radius, thickness, y, material)
    return shapes.torus { radius = radius, thickness = thickness, sides = 24, pos = { 0, y, 0 }, material = material }
  end
  return {
    shapes.lathe { profile = GOWN, smooth = true, steps = 3, sides = 24, material = ROBE },
    ring(0.38, 0.032, 0.14, GOLD), ring(0.352, 0.036, 0.44, SASH), ring(0.2, 0.06, 0.79, SASH),
    tables.times(8, function(i) return star(i * 45 + 22, 0.392, 0.27 + i % 2 * 0.035, 5, 0.05) end),
    tables.times(3, function(i) return star(130 + i * 25, 0.305, 0.6 + i % 2 * 0.03, 22, 0.04) end),
  }
end

-- A floppy pointed hat with a moon on its band and a star hanging from its tip.
local function hat()
  local brim = { { 0, -0.01 }, { 0.3, -0.015 }, { 0.47, -0.02 }, { 0.5, 0.01 }, { 0.46, 0.025 }, { 0.28, 0.035 } }
  local crown = { { 0.29, 0.02 }, { 0.25, 0.14 }, { 0.18, 0.29 }, { 0.13, 0.39 } }
  local tip = { { 0, 0, 0 }, { -0.03, 0.13, -0.02 }, { -0.14, 0.22, -0.04 }, { -0.28, 0.16, -0.04 } }
  local moon = tables.join(outline.arc(0.075, 60, 300, 8), outline.moved(outline.arc(0.06, 270, 90, 6), 0.026, 0))
  return { name = "Hat", pos = { 0, 0.19, -0.02 }, rot = { -13, 0, 4 },
    shapes.lathe { profile = brim, smooth = true, sides = 28, material = FELT },
    shapes.lathe { profile = crown, smooth = true, sides = 20, material = FELT },
    shapes.cylinder {
      radius = 0.3, top = 0.272, height = 0.09, bevel = 0.012, sides = 20, pos = { 0, 0.025, 0 }, material = SASH,
    },
    shapes.extrusion { outline = moon, depth = 0.026, pos = { 0, 0.09, 0.292 }, rot = { -16, 0, 20 }, material = GOLD },
    tables.times(5, function(i) return star(i * 72 - 30, 0.218 - i % 2 * 0.03, 0.215 + i % 2 * 0.06, 25, 0.04) end),
    { name = "HatTip", pos = { 0, 0.36, 0 },
      shapes.tube { path = tip, radius = { 0.142, 0.095, 0.055, 0.018 }, sides = 14, material = FELT },
      shapes.extrusion {
        outline = outline.star(5, 0.07, 0.035), depth = 0.035, bevel = 0.008, pos = { -0.31, 0.09, -0.04 },
        material = GOLD,
      },
    },
  }
end

-- Locks of beard from ear to ear, longest in the middle.
local function beard()
  return { name = "Beard", pos = { 0, -0.14, 0.12 }, tables.times(7, function(i)
    local across = (i - 4) / 3
    local length, x, z = 0.42 - 0.24 * math.abs(across), 0.24 * across, 0.085 - 0.13 * across * across
    local path = {
      { x, 0.05 * math.abs(across) - 0.03, z - 0.02 }, { x * 0.95, -length * 0.45, z + 0.06 },
      { x * 0.55, -length, z + 0.125 },
    }
    return shapes.tube { path = path, radius = { 0.075, 0.098, 0.07, 0.016 }, sides = 10, steps = 4, material = HAIR }
  end) }
end

local function brow(name, side)
  local path = { { -0.05 * side, 0, 0.012 }, { 0.01 * side, 0.016, 0 }, { 0.085 * side, -0.012, -0.04 } }
  return {
    name = name, pos = { 0.125 * side, 0.135, 0.255 },
    shapes.tube { path = path, radius = { 0.022, 0.03, 0.012 }, sides = 8, material = HAIR },
  }
end

local function head()
  local function blush(x) return { color = "#F4867CD0", at = { x, -0.045, 0.225 }, radius = 0.1 } end
  local whisker = { { 0.01, 0, 0.01 }, { 0.09, -0.028, 0 }, { 0.17, -0.022, -0.03 }, { 0.225, 0.02, -0.055 } }
  return { name = "Head", pos = { 0, NECK, 0.01 }, { pos = { 0, SKULL, 0 },
    shapes.ball {
      radius = { 0.325, 0.29, 0.295 }, sides = 36, material = paint("#FFFFFF", 0.08),
      tint = { { color = SKIN_COLOR, at = { 0, 0, 0 }, radius = 9 }, blush(0.21), blush(-0.21) },
    },
    shapes.ball {
      radius = { 0.066, 0.056, 0.06 }, sides = 14, pos = { 0, -0.035, 0.315 }, material = paint("#F59A86", 0.4),
    },
    place.mirror(shapes.ball { radius = { 0.04, 0.065, 0.05 }, pos = { 0.325, -0.01, 0.02 }, material = SKIN }),
    tables.times(7, function(i)
      return shapes.ball {
        radius = { 0.105, 0.16, 0.105 }, sides = 10, pos = vector.polar(80 + i * 25, 0.245, -0.01), material = HAIR,
      }
    end),
    { name = "Moustache", pos = { 0, -0.09, 0.305 },
      place.mirror(shapes.tube {
        path = whisker, radius = { 0.032, 0.05, 0.036, 0.01 }, sides = 10, material = HAIR,
      }) },
    { name = "Mouth", pos = { 0, -0.13, 0.295 },
      shapes.ball { radius = { 0.055, 0.045, 0.025 }, pos = { 0, -0.03, 0 }, material = paint("#7A2034", 0) },
      shapes.ball {
        radius = { 0.032, 0.018, 0.014 }, sides = 8, pos = { 0, -0.052, 0.012 }, material = paint("#FF8098", 0.1),
      } },
    face.eyes({ 0.122, 0.04, 0.266 }, 0.115, 22), brow("BrowR", 1), brow("BrowL", -1), beard(), hat(),
  } }
end

-- A wide sleeve and a hand. What it holds has its origin in the hand, and its y axis along the thumb.
local function arm(name, side, held)
  local sleeve = { { 0, -0.3 }, { 0.115, -0.33 }, { 0.12, -0.29 }, { 0.092, -0.12 }, { 0.075, 0.01 }, { 0, 0.06 } }
  return { name = name, pos = { 0.24 * side, 0.68, 0.02 },
    shapes.lathe { profile = sleeve, smooth = true, sides = 14, material = ROBE },
    shapes.torus { radius = 0.112, thickness = 0.022, sides = 14, pos = { 0, -0.32, 0 }, material = GOLD },
    { pos = { 0, -0.385, 0 },
      shapes.ball { radius = { 0.062, 0.075, 0.07 }, material = SKIN },
      shapes.ball {
        radius = { 0.026, 0.028, 0.04 }, sides = 8, pos = { -0.025 * side, 0.005, 0.065 }, material = SKIN,
      },
      { rot = { 90, 0, 0 }, held or false },
    },
  }
end

-- A slipper with a curled toe.
local function foot(name, side)
  local path = { { 0, -0.05, -0.02 }, { 0, -0.055, 0.16 }, { 0, -0.04, 0.3 }, { 0, 0.03, 0.36 } }
  return { name = name, pos = { 0.14 * side, HIP, 0.14 }, rot = { 0, 14 * side, 0 },
    shapes.tube { path = path, radius = { 0.07, 0.07, 0.042, 0.012 }, sides = 10, material = SHOE },
    shapes.ball { radius = 0.025, sides = 8, pos = path[4], material = GOLD },
  }
end

-- The cloud that he flies on.
local cloud = { name = "Cloud", active = false, pos = { 0, -0.1, 0.05 },
  shapes.ball { radius = { 0.42, 0.15, 0.55 }, material = HAIR },
  place.ring(9, function(i) return shapes.ball {
    radius = 0.15 + i % 3 * 0.025, pos = { 0, -0.02, 0.42 }, material = HAIR,
  } end),
}

local fork = pancake.fork { name = "Fork", active = false, scale = 0.8,
  { name = "Bite", pos = { 0, 0.4, 0 }, pancake.morsel { name = "Morsel", active = false, rot = 160 } },
}
local figure = { { name = "Rig", cloud, foot("FootR", 1), foot("FootL", -1),
  { name = "Body", pos = { 0, HIP, 0 }, { pos = { 0, -HIP, 0 },
    robe(), head(), arm("ArmR", 1, { rod { name = "Rod" }, fork }), arm("ArmL", -1),
  } },
} }
local paths = animation.paths(figure)
figure[2] = C.QuorCharaMaho { m_RodObj = paths.Rod, m_ForkObj = paths.Fork, m_PanCakeObj = paths.Morsel }

return { templates = { ["Chara/Maho"] = animation.animated(figure, states) } }
