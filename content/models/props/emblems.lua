-- Ornaments in relief, with their backs at z = 0.
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local emblems = {}

local function feather(index, length, z, material)
  return shapes.extrusion {
    outline = {
      { 0, -0.04 }, { length * 0.8, -0.06 }, { length * 0.96, -0.035 }, { length, 0.02 }, { length * 0.93, 0.055 },
      { 0, 0.05 },
    },
    depth = 0.05, bevel = 0.018, material = material,
    pos = { 0.1, 0.17 - index * 0.07, z + index * 0.004 }, rot = { 0, 0, 9.5 - index * 4.5 },
  }
end

-- A red sun between enamelled wings, 2.6 wide. `scheme` colours the feathers.
function emblems.winged_sun(options)
  local scheme = options.scheme
  local enamels = scheme and {
    materials.paint(scheme.main), materials.paint(scheme.second),
  } or { materials.TEAL, materials.LAPIS }
  local wing = tables.times(4, function(index)
    local length = 1.4 - index * 0.2
    return {
      feather(index, length, -0.035, tables.cycle(enamels, index)),
      feather(index, length * 0.58, -0.07, materials.BRASS),
    }
  end)
  return place.prop(options, {
    place.mirror(wing),
    shapes.ball { radius = { 0.18, 0.18, 0.1 }, material = materials.RUBY, pos = { 0, 0, -0.09 } },
    shapes.torus {
      radius = 0.19, thickness = 0.035, sides = 14, steps = 5, material = materials.BRASS, pos = { 0, 0, -0.09 },
      rot = shapes.AXIS_FRONT,
    },
  })
end

-- A beetle 1 long with its head up. `shell` is the material of its wing cases.
function emblems.scarab(options)
  local brass = materials.BRASS
  local function leg(path)
    return shapes.tube { path = path, radius = { 0.03, 0.02 }, sides = 5, steps = 2, material = brass }
  end
  return place.prop(options, {
    shapes.ball { radius = { 0.29, 0.36, 0.08 }, material = brass, pos = { 0, -0.08, -0.03 } },
    shapes.ball { radius = { 0.23, 0.14, 0.13 }, material = brass, pos = { 0, 0.19, -0.06 } },
    shapes.ball { radius = { 0.12, 0.09, 0.08 }, sides = 8, material = brass, pos = { 0, 0.35, -0.05 } },
    place.mirror {
      shapes.ball {
        radius = { 0.145, 0.27, 0.13 }, material = options.shell or materials.gem "#22A0A0",
        pos = { 0.115, -0.13, -0.07 }, rot = { 0, 0, -5 },
      },
      leg { { 0.18, 0.22, -0.04 }, { 0.34, 0.36, -0.04 }, { 0.22, 0.52, -0.03 } },
      leg { { 0.24, 0.02, -0.04 }, { 0.4, 0.03, -0.04 }, { 0.45, -0.12, -0.03 } },
      leg { { 0.22, -0.2, -0.04 }, { 0.36, -0.32, -0.04 }, { 0.28, -0.5, -0.03 } },
    },
  })
end

-- A turned brass knob that stands 0.18 out.
function emblems.knob(options)
  return place.prop(options, { shapes.lathe {
    profile = { { 0.1, 0 }, { 0.04, 0.03 }, { 0.04, 0.08 }, { 0.08, 0.12 }, { 0.06, 0.17 }, { 0, 0.18 } },
    smooth = true, steps = 1, sides = 10, material = materials.BRASS, rot = shapes.AXIS_FRONT,
  } })
end

function emblems.rivet(options)
  return place.prop(options, { shapes.ball { radius = { 0.028, 0.028, 0.02 }, sides = 6, material = materials.BRASS } })
end

-- The faces of a lock's tile, of that `size`: one for each of its values, of which `faces` lists the pictures. The
-- lock shows the face of the value that the tile stands at, and at first the first. Their back is at z = 0.
function emblems.tile_face(options)
  local faces = tables.map(options.faces, function(picture, index)
    local material = materials.shadowless(materials.picture(picture))
    return {
      name = "Face" .. index, active = index == 1,
      shapes.panel { size = options.size, material = material, pos = { 0, 0, -0.004 } },
    }
  end)
  return place.prop(options, { tables.merge({ name = "Faces" }, faces) })
end

local function characters(kind, text)
  local faces = {}
  for character in text:gmatch "." do faces[#faces + 1] = "lock/" .. kind .. "/" .. character end
  return faces
end

-- The faces of the letter and digit locks, as lib.lock counts their values.
emblems.LETTER_FACES = characters("letter", "ABCDEFGHIJKLMNOPQRSTUVWXYZ")
emblems.DIGIT_FACES = characters("digit", "0123456789")

return emblems
