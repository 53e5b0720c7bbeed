-- What flies when the hammer breaks a wall. It is created with its +z towards the room.
local air = require "models.effects.air"

return { templates = { ["Effect/BreakWall"] = air.dust { area = { 0.5, 0.45, 0.15 } } } }
