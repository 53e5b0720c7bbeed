-- The figure of a mouse. It is drawn large, 2.7 high, and brought down to size as a whole.
local face = require "models.characters.face"
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local mouse = {}

local paint, sin, cos = materials.paint, vector.sin, vector.cos
local SIZE = 0.4
local HIP, NECK, SKULL = 0.3, 1.38, 0.45
local WHITE = paint("#FFF8EE", 0.1)

-- The outline of the body, from the ground.
mouse.BODY = { { 0, 0.16 }, { 0.34, 0.22 }, { 0.5, 0.5 }, { 0.47, 0.85 }, { 0.33, 1.2 }, { 0.2, 1.42 } }

-- The point of the head in a direction: round, with full cheeks and a snout.
local function on_head(direction)
  local x, y, z = table.unpack(vector.unit(direction))
  local snout = math.max(0, z * 0.958 - y * 0.287) ^ 24
  local cheek = math.exp(-((y + 0.35) / 0.4) ^ 2)
  return { x * (0.57 + 0.06 * cheek), y * 0.52 - 0.035 * snout, z * 0.5 + 0.16 * snout }
end

local function on_face(x, y, lift) return vector.scale(on_head { x, y, 1 }, lift or 1.004) end

local function skull(coat)
  -- The vertices crowd towards the face, where the colours change.
  local function point(u, v)
    local turn = 180 + 360 * (u - 0.5) - 22 * sin(360 * (u - 0.5))
    return on_head { sin(180 * v) * sin(turn), -cos(180 * v), -sin(180 * v) * cos(turn) }
  end
  local function blush(x) return { color = coat.blush .. "C8", at = { x, -0.19, 0.36 }, radius = 0.17 } end
  return shapes.surface {
    cells = { 48, 32 }, point = point, material = paint("#FFFFFF", 0.08),
    tint = {
      { color = coat.fur, at = { 0, 0, 0 }, radius = 9 },
      { color = coat.light, at = { 0, -0.24, 0.58 }, radius = 0.38 },
      blush(0.42), blush(-0.42),
    },
  }
end

-- An open smile with two teeth. It shuts when it is scaled down towards the upper lip.
local function mouth(coat)
  local lip = on_face(0, -0.6)
  local function point(u, v)
    local x = 1 - 2 * u
    return on_face(x * 0.24, -0.6 - 0.42 * math.sqrt(1 - x * x + 0.001) * (1 - v), 1.014)
  end
  local smile = { on_face(0, -0.56), on_face(0.12, -0.6), on_face(0.25, -0.6), on_face(0.33, -0.52) }
  return {
    { name = "Mouth", pos = lip, rot = { 48, 0, 0 }, { rot = { -48, 0, 0 }, { pos = vector.scale(lip, -1),
      shapes.surface { cells = { 12, 4 }, point = point, material = paint("#7A2034", 0) },
      shapes.ball {
        radius = { 0.062, 0.03, 0.014 }, sides = 8, pos = on_face(0, -0.88, 1.016), rot = { 45, 0, 0 },
        material = paint("#FF8098", 0.1),
      },
    } } },
    place.mirror {
      shapes.tube { path = smile, radius = 0.01, sides = 4, material = paint(coat.line, 0) },
      shapes.box {
        size = { 0.044, 0.05, 0.018 }, bevel = 0.008, pos = vector.add(on_face(0.043, -0.6), { 0, -0.016, 0.004 }),
        rot = { 25, 0, 0 }, material = WHITE,
      },
    },
  }
end

local function whiskers()
  return place.mirror(tables.times(3, function(i)
    local path = {
      { 0.36, -0.17 - i * 0.03, 0.37 }, { 0.56, -0.09 - i * 0.07, 0.42 }, { 0.76, -0.045 - i * 0.115, 0.4 },
    }
    return shapes.tube { path = path, radius = { 0.008, 0.005 }, sides = 3, material = materials.shadowless(WHITE) }
  end))
end

local function ear(name, side, coat)
  local dish = {
    { 0, -0.08 }, { 0.24, -0.06 }, { 0.37, 0.02 }, { 0.37, 0.085 }, { 0.31, 0.09 }, { 0.24, 0.03 }, { 0, 0 },
  }
  return { name = name, pos = { 0.38 * side, 0.26, -0.08 }, rot = { 0, 12 * side, -30 * side },
    { pos = { 0, 0.28, 0 }, rot = { 90, 0, 0 },
      shapes.lathe { profile = dish, smooth = true, sides = 24, material = paint(coat.fur, 0.08) },
      shapes.ball {
        radius = { 0.295, 0.04, 0.295 }, sides = 20, pos = { 0, 0.025, 0 }, material = paint(coat.inner, 0.05),
      },
    },
  }
end

local function head(coat, worn)
  local brow = { { 0.14, 0.335, 0.365 }, { 0.21, 0.355, 0.32 }, { 0.28, 0.33, 0.31 } }
  return { name = "Head", pos = { 0, NECK, 0.04 }, { pos = { 0, SKULL, 0 },
    skull(coat), mouth(coat), whiskers(), face.eyes({ 0.215, 0.075, 0.44 }, 0.245, 20),
    shapes.ball { radius = { 0.076, 0.057, 0.057 }, pos = { 0, -0.15, 0.645 }, material = paint(coat.nose, 1) },
    place.mirror(shapes.tube { path = brow, radius = { 0.015, 0.011 }, sides = 4, material = paint(coat.line, 0) }),
    ear("EarR", 1, coat), ear("EarL", -1, coat), worn or false,
  } }
end

-- What it holds has its origin in the paw, and its y axis along the thumb.
local function arm(name, side, coat, held)
  local paw = paint(coat.light, 0.08)
  local function finger(turn)
    return {
      rot = { turn, 0, 0 },
      shapes.rod { from = { 0, -0.05, 0 }, to = { 0, -0.125, 0 }, radius = 0.034, material = paw },
    }
  end
  return { name = name, pos = { 0.31 * side, 1.15, 0.04 },
    shapes.tube {
      path = { { 0, 0, 0 }, { 0.04 * side, -0.25, -0.03 }, { 0, -0.47, 0 } }, radius = { 0.115, 0.08 }, sides = 10,
      material = paint(coat.fur, 0.08),
    },
    { pos = { 0, -0.56, 0.01 },
      shapes.ball { radius = { 0.078, 0.105, 0.105 }, material = paw }, tables.map({ 32, 2, -28, -80 }, finger),
      { rot = { 90, 0, 0 }, held or false },
    },
  }
end

local function foot(name, side, coat)
  local paw = paint(coat.light, 0.08)
  return { name = name, pos = { 0.22 * side, HIP, 0 },
    shapes.rod {
      from = { 0, 0.05, 0 }, to = { 0.01 * side, -0.17, 0.03 }, radius = { 0.13, 0.09 }, sides = 10,
      material = paint(coat.fur, 0.08),
    },
    { pos = { 0.03 * side, 0.08 - HIP, 0.14 }, rot = { 0, 16 * side, 0 },
      shapes.ball { radius = { 0.14, 0.085, 0.23 }, sides = 14, material = paw },
      place.row(3, 0.07, function(i)
        return shapes.ball { radius = 0.052, sides = 8, pos = { 0, -0.025, i == 2 and 0.19 or 0.165 }, material = paw }
      end),
    },
  }
end

local function tail(coat)
  local skin = paint(coat.inner, 0.05)
  local root = { { 0, 0, 0 }, { -0.15, -0.08, -0.25 }, { -0.42, 0.02, -0.36 } }
  local curl = { { 0, 0, 0 }, { -0.25, 0.2, 0 }, { -0.28, 0.48, 0.04 }, { -0.1, 0.6, 0.04 }, { -0.02, 0.46, 0.04 } }
  return { name = "Tail", pos = { 0, 0.4, -0.4 },
    shapes.tube { path = root, radius = { 0.055, 0.042 }, material = skin },
    {
      name = "TailTip", pos = root[3],
      shapes.tube { path = curl, radius = { 0.042, 0.022 }, steps = 4, material = skin },
    },
  }
end

-- `coat` has the colours fur, light, inner, blush, nose and line. `outfit` has what goes on the `body` (measured from
-- the ground) and the `head` (from its middle), and into the `right` and `left` paw.
function mouse.figure(coat, outfit)
  local belly = {
    { color = coat.fur, at = { 0, 0, 0 }, radius = 9 }, { color = coat.light, at = { 0, 0.68, 0.55 }, radius = 0.5 },
  }
  return { name = "Size", scale = SIZE, { name = "Rig",
    foot("FootR", 1, coat), foot("FootL", -1, coat),
    { name = "Body", pos = { 0, HIP, 0 }, { pos = { 0, -HIP, 0 },
      shapes.lathe {
        profile = mouse.BODY, smooth = true, steps = 4, sides = 24, tint = belly, material = paint("#FFFFFF", 0.08),
      },
      outfit.body, tail(coat), head(coat, outfit.head),
      arm("ArmR", 1, coat, outfit.right), arm("ArmL", -1, coat, outfit.left),
    } },
  } }
end

return mouse
