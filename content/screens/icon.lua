-- The view of the debug menu's icon pose: the top of the tower and the moon.
local camera = require "lib.camera"

return { views = { [2000] = camera.view { at = { 3, 35, 0 }, width = 42, yaw = -14, pitch = -8, near = 5 } } }
