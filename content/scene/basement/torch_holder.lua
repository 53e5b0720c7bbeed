-- The holder on the north wall, from which a pipe leads the torch's fire up to the wall bowls.
local C = require "lib.component"
local fire = require "models.props.fire"
local flame = require "models.effects.flame"
local hall = require "scene.basement.hall"
local items = require "models.items"
local materials = require "lib.materials"
local outline = require "lib.outline"
local shapes = require "lib.shapes"

local storey, BRASS, BRONZE = hall.storey, materials.BRASS, materials.BRONZE
local BURNING_TORCH = 30
local ALONG, UP, OUT = 1.75, 2.5, 0.39

local holder = { CENTER = storey.point("N", ALONG, UP + 0.2, OUT) }

local function hoop(radius, y)
  return {
    shapes.torus { radius = radius, thickness = 0.04, sides = 18, material = BRASS, pos = { 0, y, -OUT } },
    shapes.tube {
      path = { { 0, y - 0.25, -0.1 }, { 0, y - 0.16, -0.19 }, { 0, y, radius - OUT } }, radius = 0.035,
      material = BRASS,
    },
  }
end

local function plate(width, height, depth, material)
  return shapes.extrusion {
    outline = outline.arch(width, height), depth = depth, bevel = 0.03, cell = 0.25, material = material,
    pos = { 0, 0.2 - height / 2, -depth / 2 },
  }
end

-- The shape of a torch, inlaid behind where one belongs: a flame of three tongues over a cup on a tapering stick, so
-- that it reads as a torch and not as a blade.
local INLAID_FLAME = outline.symmetric {
  { 0.005, 1.16 }, { 0.06, 0.99 }, { 0.12, 1.05 }, { 0.15, 0.86 }, { 0.2, 0.72 }, { 0.17, 0.58 }, { 0.09, 0.49 },
}
local INLAID_STICK = outline.symmetric {
  { 0.005, 0.47 }, { 0.21, 0.47 }, { 0.2, 0.4 }, { 0.12, 0.3 }, { 0.065, 0.26 }, { 0.04, -0.64 },
}

holder.scenery = storey.on_wall("N", ALONG, UP, 0, {
  name = "TorchHolder", C.Renderer { fixed = true },
  plate(1.16, 2.36, 0.12, BRASS), plate(1, 2.2, 0.16, materials.paint("#8A3E2C", 0.2)),
  shapes.extrusion {
    outline = INLAID_FLAME, depth = 0.03, bevel = 0.008, material = materials.paint("#E8913A", 0.2),
    pos = { 0, 0, -0.165 },
  },
  shapes.extrusion {
    outline = INLAID_STICK, depth = 0.03, bevel = 0.008, material = materials.CREAM, pos = { 0, 0, -0.165 },
  },
  hoop(0.17, 0.1), hoop(0.11, -0.45),
  shapes.rod {
    from = { 0, 1.35, -0.12 }, to = { 0, hall.GUTTER_HEIGHT - UP, -0.12 }, radius = 0.06, material = BRONZE,
  },
  shapes.cylinder { radius = 0.2, top = 0.07, height = 0.22, bevel = 0.02, material = BRASS, pos = { 0, 1.36, -0.16 } },
})

-- The lamps by the tomb burn for as long as the torch does.
holder.torch = {
  name = "Torch",
  storey.on_wall("N", ALONG, UP + 0.05, OUT, {
    name = "Stick", scale = 1.3, items.model(BURNING_TORCH),
    C.Light { strength = 3, flicker = 1, offset = { 0, 0.7, -0.5 } },
  }),
  hall.by_the_tomb {
    name = "Lamp", pos = fire.SCONCE_FLAME, flame { size = 0.4 },
    C.Light { strength = 4, flicker = 1, offset = { 0, 0.4, -0.3 } },
  },
}

return holder
