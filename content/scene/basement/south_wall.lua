-- The ring of six signs that shows only in the dark, and the three dials over the glass that guards the game console.
local C = require "lib.component"
local answers = require "scene.basement.answers"
local hall = require "scene.basement.hall"
local items = require "models.items"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local storey, niche = hall.storey, hall.GLASS_NICHE
local BRASS, BRONZE, FIXED = materials.BRASS, materials.BRONZE, C.Renderer { fixed = true }
local SLATE = materials.stone "#4E4866"
local CONSOLE = 27
-- { along, up } of the six small fires, clockwise from the top. Each sign is a little above its fire.
local FIRES = {
  { 2.35, 3.659 }, { 3.165, 3.212 }, { 3.18, 2.293 }, { 2.35, 1.765 }, { 1.546, 2.293 }, { 1.577, 3.212 },
}
local FIRE_OUT, SIGN_RISE, SIGN_RADIUS, FACE_OUT = 0.419, 0.44, 0.25, 0.2
local RING_ALONG, RING_UP = 2.36, 2.73 + SIGN_RISE
local DIAL_UP, DIAL_PITCH, DIAL_RADIUS = 3.05, 0.9, 0.38

local function on_wall(along, up, out, node) return storey.on_wall("S", along, up, out, node) end

local wall = {
  RING = storey.point("S", RING_ALONG, RING_UP - 0.15, FACE_OUT),
  GLASS = storey.point("S", niche.along, niche.sill + niche.height / 2, -0.12),
}

function wall.sign(index) return storey.point("S", FIRES[index][1], FIRES[index][2] + SIGN_RISE, FACE_OUT + 0.02) end

local function rimmed(radius, material)
  return {
    shapes.disc { radius = radius, sides = 28, material = material, pos = { 0, 0, -0.01 } },
    shapes.torus {
      radius = radius + 0.01, thickness = 0.028, sides = 28, steps = 5, material = BRASS, rot = shapes.AXIS_FRONT,
    },
  }
end

-- The ring and the dials stand on like slabs, so that they are seen to belong together.
local function slab(width, height)
  return {
    shapes.box { size = { width, height, 0.36 }, bevel = 0.05, cell = 0.25, material = SLATE },
    shapes.extrusion {
      outline = outline.rect(width + 0.1, height + 0.1, 0.1), holes = { outline.rect(width - 0.1, height - 0.1, 0.06) },
      depth = 0.44, bevel = 0.02, material = BRASS,
    },
  }
end

-- A little lamp under a blank plaque.
local function lamp(fire)
  return {
    on_wall(fire[1], fire[2] + SIGN_RISE, FACE_OUT, rimmed(SIGN_RADIUS, materials.paint("#1C1830", 0.8))),
    on_wall(fire[1], fire[2], FIRE_OUT, {
      shapes.lathe {
        profile = { { 0, -0.1 }, { 0.08, -0.07 }, { 0.12, 0 }, { 0, -0.02 } }, smooth = true, material = BRASS,
      },
      shapes.rod { from = { 0, -0.07, 0 }, to = { 0, -0.1, 0.26 }, radius = 0.025, material = BRONZE },
    }),
  }
end

local function glowing_sign(_, index)
  local material = tables.merge(materials.glow("#FFFFFF", 1.5), { picture = "clues/basement/sign" .. index })
  return place.at(wall.sign(index), shapes.disc {
    radius = SIGN_RADIUS, material = material, pos = { 0, 0, -0.01 },
  }, 180)
end

local function dial_along(index) return niche.along + (index - 2) * DIAL_PITCH end

local function dial_face(index)
  local number = materials.picture("clues/basement/number" .. index)
  return {
    on_wall(dial_along(index), DIAL_UP, FACE_OUT, rimmed(DIAL_RADIUS, materials.picture "clues/basement/dial")),
    on_wall(dial_along(index), DIAL_UP + 0.64, FACE_OUT, rimmed(0.14, number)),
  }
end

-- It is not turned to face the room, since the lock sets its whole rotation: its front is +z.
local function dial(index)
  local pointer = outline.symmetric { { 0.005, 0.31 }, { 0.12, 0.1 }, { 0.05, 0.1 }, { 0.06, -0.17 } }
  return {
    name = "quor_B1F_shiakke_dial" .. index, pos = storey.point("S", dial_along(index), DIAL_UP, FACE_OUT + 0.04),
    shapes.cylinder {
      radius = 0.26, height = 0.05, bevel = 0.015, sides = 24, material = materials.CREAM, rot = { 90, 0, 0 },
    },
    shapes.extrusion {
      outline = pointer, depth = 0.07, bevel = 0.012, material = materials.RUBY, pos = { 0, 0, 0.08 },
    },
    shapes.ball { radius = 0.045, material = BRASS, pos = { 0, 0, 0.11 } },
  }
end

wall.scenery = {
  name = "SouthWall", FIXED,
  on_wall(RING_ALONG, RING_UP - 0.12, 0, slab(2.6, 3.05)), tables.map(FIRES, lamp),
  on_wall(RING_ALONG, RING_UP, FACE_OUT, rimmed(0.42, materials.picture "clues/basement/hub")),
  on_wall(niche.along, DIAL_UP + 0.2, 0, slab(2.9, 1.45)), tables.times(3, dial_face),
  place.at(wall.GLASS, shapes.extrusion {
    outline = outline.rect(niche.width + 0.2, niche.height + 0.14, 0.08),
    holes = { outline.rect(niche.width - 0.04, niche.height - 0.04) },
    depth = 0.14, bevel = 0.025, material = BRASS, pos = { 0, 0, 0.2 },
  }),
}

-- A tinted pane behind brass bars, with two streaks of light across it.
local function glass()
  local function streak(x, width)
    local top, lean = niche.height / 2, 0.22
    return shapes.extrusion {
      outline = { { x - lean, -top }, { x - lean + width, -top }, { x + lean + width, top }, { x + lean, top } },
      depth = 0.004, material = materials.glass "#FFFFFF70", pos = { 0, 0, -0.03 },
    }
  end
  return {
    name = "Glass", pos = wall.GLASS,
    { rot = { 0, 180, 0 },
      shapes.box { size = { niche.width, niche.height, 0.04 }, material = materials.glass "#88D8FF68" },
      streak(-0.36, 0.16), streak(-0.14, 0.05),
      place.row(4, niche.width / 5, shapes.box {
        size = { 0.028, niche.height, 0.03 }, bevel = 0.008, material = BRASS, pos = { 0, 0, -0.045 },
      }),
    },
  }
end

wall.parts = {
  tables.times(#answers.DIAL_STOPS, dial),
  {
    name = "Signs", tables.map(FIRES, glowing_sign),
    { name = "Glow", pos = vector.add(wall.RING, { 0, 0, 0.9 }), C.Light { strength = 3, flicker = 1 } },
  },
  glass(),
  { name = "Console", pos = vector.add(wall.GLASS, { 0, -0.2, -0.3 }), rot = { 18, 180, 0 }, items.model(CONSOLE) },
}

return wall
