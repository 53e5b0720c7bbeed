-- The moon that the debug menu's icon pose shows beside the tower. The pose also places and scales it.
local materials = require "lib.materials"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local moon = shapes.ball { radius = 0.7, material = materials.glow(palette.cream) }

return { objects = { { name = "vorn_moon", active = false, moon } } }
