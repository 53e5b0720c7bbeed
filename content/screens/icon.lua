-- The view of the debug menu's icon pose: the top of the tower and the moon.
local camera = require "lib.camera"

return { views = { [2000] = camera.view { at = { 3, 33, 0 }, width = 40, yaw = -10, pitch = -4 } } }
