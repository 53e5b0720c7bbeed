-- The items' models. A stand-in: every item is a brass ball.
local materials = require "lib.materials"
local shapes = require "lib.shapes"

return { model = function() return shapes.ball { radius = 0.3, material = materials.BRASS } end }
