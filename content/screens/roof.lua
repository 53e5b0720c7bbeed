-- The screens of the roof: the climb, the terrace and the ending.
local C = require "lib.component"
local camera = require "lib.camera"
local garden = require "scene.roof.garden"
local lock = require "lib.lock"
local message = require "lib.message"
local pedestal = require "scene.roof.pedestal"
local screen = require "lib.screen"
local tables = require "lib.tables"
local tap = require "lib.tap"
local vector = require "lib.vector"

local view = camera.view
local PARLOUR, ROOF, DAIZA = 120, 280, "ShikakeObj/ShikakeDaiza/"
local ROOF_REACHED, POTS_COUNTED, PEDESTAL_FULL = 91, 92, 109
local FOOTSTEPS = message.tagged("AudioMixerController", "PlayKaidanSound")

local function offerings()
  local buttons = tables.map(pedestal.OFFERINGS, function(offering)
    return lock.button(offering.name .. "Button", { box = pedestal.box(offering) })
  end)
  return lock.unit { C.QuorShikakeDaizaScreen {}, lock.buttons(buttons) }
end

return screen.set {
  -- The first climb: out of the window, and round the bend of the stairs.
  [278] = {
    view = view { from = { -21.8, 27.6, 24.4 }, yaw = 12, pitch = -10, fov = 70 }, glide = 1.6, cinema = true,
    next = { 279, 0 },
  },
  [279] = {
    view = view { from = { -18.6, 33, 33 }, at = { -5, 36, 17 }, fov = 70 }, glide = 2.2, cinema = true,
    on_start = FOOTSTEPS, next = { 277, 0.4 },
  },
  [277] = {
    view = view { from = { -0.6, 43.4, 16 }, yaw = 180, pitch = 9 }, glide = 2.4, cinema = true, on_start = FOOTSTEPS,
    next = { ROOF, 0 },
  },

  [ROOF] = {
    view = view { from = { -0.3, 43.2, 8.2 }, yaw = 180, pitch = 13, fov = 62 }, back = PARLOUR, jump_from = PARLOUR,
    sees = ROOF_REACHED, on_back = message.room "DispFloorGuide4F",
    tap.go { to = 285, cover = DAIZA .. "Pedestal", once = { { PEDESTAL_FULL, 281 } } },
    tap.go { to = 290, cover = "PotRing" }, tap.go { to = 292, cover = "Crate" },
  },
  [290] = { view = view { at = garden.RING, width = 3.3, yaw = 180, pitch = 76 }, back = ROOF, sees = POTS_COUNTED },
  [292] = {
    view = view { at = vector.add(garden.CRATE, { 0, 0.6, 0 }), width = 1.9, yaw = 178, pitch = 42 }, back = ROOF,
    tap.take { item = 31, event = 97, cover = "Scroll", padding = 20 },
  },
  [285] = {
    view = view { at = vector.add(pedestal.MIDDLE, { 0, 0.3, 0 }), width = 3.35, yaw = 180, pitch = 17, fov = 56 },
    back = ROOF, offerings(),
  },

  -- The gimmick tilts this view up to the antenna, and moves the next one in to the broom.
  [281] = {
    view = view { from = { -0.6, 42.3, 0 }, yaw = 180, pitch = 14, fov = 68 }, cinema = true,
    on_arrive = message.gimmick("ShikakeDaiza", "YobuNezumiKun"),
  },
  [282] = {
    view = view { from = { -2.6, 42.1, -1.7 }, yaw = 76, pitch = -7, fov = 68 }, glide = 1.6, cinema = true,
    on_arrive = message.gimmick("ShikakeDaiza", "KitaNezumiKun"),
  },
}
