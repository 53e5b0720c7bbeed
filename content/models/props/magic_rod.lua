-- The magician's rod, along y and gripped at the origin: from -0.5 up to a crook round an icy orb at 0.72.
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"

local STAFF = {
  { 0, -0.5, 0 }, { 0.008, -0.1, 0 }, { -0.01, 0.3, 0 }, { 0, 0.55, 0 }, { 0.11, 0.64, 0 }, { 0.12, 0.79, 0 },
  { 0, 0.86, 0 }, { -0.11, 0.79, 0 }, { -0.115, 0.7, 0 },
}

return function(options)
  return place.prop(options, {
    shapes.tube {
      path = STAFF, radius = { 0.018, 0.026, 0.03, 0.026, 0.013 }, sides = 7,
      material = materials.paint("#96602F", 0.2),
    },
    place.row(2, { 0, 0.045, 0 }, shapes.torus {
      radius = 0.03, thickness = 0.013, sides = 10, pos = { 0, 0.48, 0 }, material = materials.paint("#F6C44C", 0.5),
    }),
    shapes.ball { radius = 0.075, sides = 14, pos = { 0, 0.725, 0 }, material = materials.glow("#6CCBFF", 1.6) },
  })
end
