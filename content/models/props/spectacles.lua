-- Round spectacles that fit a mouse's head, measured from its middle and looking along +z. `golden` ones are heavier,
-- and set with rubies.
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"

return function(options)
  local metal = materials.shadowless(materials.metal(options.golden and "#FFD24A" or "#A8683C"))
  local thickness = options.golden and 0.03 or 0.017
  local function wire(path)
    return shapes.tube { path = path, radius = thickness * 0.85, sides = 5, material = metal }
  end
  return place.prop(options, {
    wire { { -0.047, 0.1, 0.605 }, { 0, 0.12, 0.615 }, { 0.047, 0.1, 0.605 } },
    place.mirror {
      shapes.torus {
        radius = 0.185, thickness = thickness, sides = 24, steps = 5, pos = { 0.228, 0.085, 0.56 }, rot = { 90, 14, 0 },
        material = metal,
      },
      wire { { 0.41, 0.09, 0.515 }, { 0.55, 0.12, 0.26 }, { 0.56, 0.13, 0 }, { 0.53, 0.04, -0.1 } },
      options.golden and shapes.ball {
        radius = 0.045, sides = 8, pos = { 0.38, 0.21, 0.54 }, material = materials.RUBY,
      } or false,
    },
  })
end
