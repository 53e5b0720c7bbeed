-- The view of the debug menu's icon pose: the top of the tower and the moon.
local camera = require "lib.camera"

return { views = { [2000] = camera.view { at = { 2, 35, 0 }, width = 40, yaw = -12, pitch = -8, near = 5 } } }
