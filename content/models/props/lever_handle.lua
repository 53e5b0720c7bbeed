-- The lever's handle along y, from its square foot at -0.39 to the top of its red knob at 0.84.
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"

return function(options)
  return place.prop(options, {
    shapes.rod { from = { 0, -0.3, 0 }, to = { 0, 0.6, 0 }, radius = 0.05, sides = 10, material = materials.BRASS },
    shapes.box { size = { 0.14, 0.18, 0.14 }, bevel = 0.02, pos = { 0, -0.3, 0 }, material = materials.BRASS },
    shapes.torus { radius = 0.07, thickness = 0.03, sides = 12, pos = { 0, 0.54, 0 }, material = materials.BRASS },
    shapes.ball { radius = 0.15, sides = 16, pos = { 0, 0.69, 0 }, material = materials.RUBY },
  })
end
