-- The views from outside: the title, the end of the opening, the bridge and the clear screen.
local bridge = require "scene.outside.bridge"
local camera = require "lib.camera"
local cottage = require "scene.cottage.plan"
local hall = require "scene.floor4.hall"
local message = require "lib.message"
local screen = require "lib.screen"
local tap = require "lib.tap"

local view = camera.view
local TITLE, CLEAR, HALL, BRIDGE, DOORSTEP = 1, 999, 100, 110, 112
local MOBILE_SEEN = 114
local SPELL_VIEW = view { from = { -17.75, 27, 12.6 }, yaw = 138, pitch = -2, fov = 80 }

return screen.set {
  [TITLE] = {
    view = view { at = { -5, 22.5, 7.5 }, width = 65, yaw = 58, pitch = 0, fov = 56, near = 5 }, still = true,
  },
  -- High enough to hold both the foot of the tower, above the buttons, and the star that the broom ends as.
  [CLEAR] = { view = view { from = { -112, 45, -52 }, yaw = 65, pitch = 7, fov = 70, near = 5 }, still = true },

  -- The opening ends: he freezes the tower, and the view flies in to the ice.
  [225] = { view = SPELL_VIEW, glide = false, cinema = true, on_arrive = message.room "KoriTower" },
  [226] = { view = SPELL_VIEW, glide = false, cinema = true, next = { 228, 1.6 } },
  [228] = {
    view = view { from = { -4.5, 28.2, 1.2 }, at = hall.storey.point("S", hall.LIFT_DOORWAY.along, 2.2, 0), fov = 60 },
    glide = 4, cinema = true, on_arrive = message.room "ModosuEndOpening", next = { HALL, 1.5 },
  },

  [BRIDGE] = {
    view = view { from = bridge.point(0.06, -0.1, 2.9), yaw = bridge.YAW + 10, pitch = 0, fov = 74 }, back = HALL,
    glide = 1.2,
    tap.go { to = DOORSTEP, box = { cottage.DOORWAY.center, { 1.4, 3.3, 1.4 } } },
    tap.go { to = 111, cover = "Bridge/Mobile" },
  },
  [111] = {
    view = view { at = bridge.MOBILE, width = 2.5, yaw = bridge.MOBILE_YAW, pitch = -3, fov = 60 }, back = BRIDGE,
    sees = MOBILE_SEEN,
  },
}
