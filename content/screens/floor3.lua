-- The screens of 3F.
local C = require "lib.component"
local brazier = require "screens.brazier"
local camera = require "lib.camera"
local furnishings = require "scene.floor3.furnishings"
local grooves = require "scene.floor3.grooves"
local hall = require "scene.floor3.hall"
local lock = require "lib.lock"
local message = require "lib.message"
local plate = require "scene.floor3.color_plate"
local rope = require "scene.floor3.rope"
local screen = require "lib.screen"
local shelf_taps = require "screens.shelf_taps"
local tables = require "lib.tables"
local tap = require "lib.tap"
local towers = require "scene.floor3.twin_towers"
local vector = require "lib.vector"
local widgets = require "lib.widgets"

local view, gimmick, storey = camera.view, message.gimmick, hall.storey
local RIVER_SEEN, PLATE_SOLVED, THAWED, TOWERS_PARTED, ROPE_CLIMBED, WALL_BROKEN = 10, 11, 18, 21, 55, 99
local HAMMER = 33
local EYE, PITCH = 3.3, 9

local main_view = camera.main_views(storey.floor + EYE, PITCH)

local function at_hole(up, out) return storey.point("SE", hall.HOLE.along, up, out) end
local function cupboard(method) return message.tagged(furnishings.CUPBOARD_TAG, method) end

local RECESS_VIEW = view { at = vector.add(towers.MIDDLE, { 0, 0.2, 0 }), width = 6, yaw = 122, pitch = 14, fov = 62 }
local COLLAPSE_VIEW = view { at = at_hole(0.9, 0.7), width = 4.2, yaw = 116, pitch = 34, fov = 62 }
local PANEL_VIEW = view { at = vector.add(plate.NICHE, { 0, -0.68, 0 }), width = 2.1, yaw = 240, pitch = 12 }
local CRACK_VIEW = view { at = furnishings.CRACK, width = 2.3, yaw = 298, pitch = 8 }
local CRACK_BOX = furnishings.CRACK_BOX
-- The right tower stands just beside the rope, so the rope's area lies mostly on its other side.
local ROPE_BOX = { storey.point("SE", rope.ALONG - 0.42, 2.3, rope.OUT), { 0.5, 4.4, 0.5 } }
local HOLE_BOX = { at_hole(-0.3, 1.3), { 1.8, 0.4, 1.8 } }

local function tower_lock()
  local blocks = tables.join(towers.block_paths(1), towers.block_paths(2))
  local answer = tables.join(grooves.towers[1].answer, grooves.towers[2].answer)
  return lock.unit { C.QuorShikakeTowerDialScreen { m_Kaito = answer }, lock.buttons { lock.wired(blocks) } }
end

local function plate_lock()
  local explain = widgets.round_button {
    name = "SetsumeiButton", icon = "question", pos = { 230, -238 },
    target = "@UnitShikake", onTap = "OnSetsumeiButton",
  }
  return lock.unit { C.QuorShikakeIroPlateScreen {}, lock.buttons { lock.ok(), explain } }
end

return screen.set {
  [300] = {
    view = main_view(hall.SOUTH_EAST, 3.4), left = 350, right = 450, jump_from = { 150, 164, 500, 534 },
    tap.go {
      to = 301, cover = { towers.path(1), towers.path(2) }, once = { { THAWED, 310 } }, ends = TOWERS_PARTED,
    },
    tap.go { to = 314, box = HOLE_BOX, needs = ROPE_CLIMBED },
    tap.go { name = "Rope", to = 314, box = ROPE_BOX, needs = ROPE_CLIMBED },
    tap.go {
      name = "StairsUp", to = 150, send = message.floor "4F",
      box = { storey.point("S", hall.STAIRWAY.along, 1.9, 0), { 2, 3.7, 0.2 } },
    },
    brazier.tap(hall.BRAZIERS[1], 320),
  },
  [301] = { view = RECESS_VIEW, back = 300 },
  [310] = { view = view { at = towers.MIDDLE, width = 3.25, yaw = 120, pitch = 3 }, back = 300, tower_lock() },
  [311] = { view = RECESS_VIEW, cinema = true, on_arrive = gimmick("ShikakeTower", "UgokuTower") },
  [312] = { view = COLLAPSE_VIEW, cinema = true, on_arrive = gimmick("ShikakeTower", "KuzureruYuka") },
  [313] = {
    view = COLLAPSE_VIEW, glide = false, cinema = true, on_arrive = { message.room "Move2F", message.floor "2F" },
  },
  [314] = {
    view = view { from = at_hole(2.6, 3), at = at_hole(-0.6, 0.6), fov = 62 }, glide = 1.2, cinema = true,
    on_arrive = { message.room "Move2F", message.floor("2F", 2) },
  },
  [320] = brazier.screen(hall.BRAZIERS[1], { back = 300 }),
  [325] = {
    view = view { at = at_hole(2.3, 0.9), width = 5.4, yaw = 98, pitch = 8, fov = 62 }, glide = 1.6, cinema = true,
    on_arrive = gimmick("ShikakeIceWall", "TokasuIceWall3F"),
  },

  [350] = {
    view = main_view(hall.EAST, 2.4), left = 400, right = 300,
    tap.go { to = 356, cover = "Cupboard3F" }, shelf_taps[350],
  },
  [356] = {
    view = view { at = furnishings.CUPBOARD, width = 3.2, yaw = 60, pitch = 12 }, back = 350,
    tap.go { to = 357, cover = { "Cupboard3F/LeftDoor", "Cupboard3F/RightDoor" } },
  },
  [357] = {
    view = view { at = furnishings.CUPBOARD, width = 2.7, yaw = 60, pitch = 8 }, back = 356,
    on_start = cupboard "OpenHiraki", on_leave = cupboard "CloseHiraki",
    tap.take { item = 34, event = 119, cover = "Cupboard3F/Coin34", padding = 20 },
  },

  [400] = {
    view = main_view(hall.NORTH, 2.4), left = 450, right = 350,
    shelf_taps[400], tap.go { to = 402, cover = "RiverLectern" }, brazier.tap(hall.BRAZIERS[2], 401),
  },
  [401] = brazier.screen(hall.BRAZIERS[2], { back = 400 }),
  [402] = {
    view = view { at = furnishings.RIVER, width = 1.8, yaw = furnishings.RIVER_YAW, pitch = 58 }, back = 400,
    sees = RIVER_SEEN,
  },

  [450] = {
    view = main_view(hall.WEST, 1.6), left = 300, right = 400,
    tap.go {
      to = 451, cover = { plate.PATH, "ShikakeObj/ShikakeIroPlate/WallPanel" }, once = { { PLATE_SOLVED, 453 } },
    },
    tap.go { to = 471, box = CRACK_BOX, once = { { WALL_BROKEN, 472 } } }, brazier.tap(hall.BRAZIERS[3], 460),
  },
  [451] = { view = view { at = plate.RAIL, width = 1.7, yaw = 240 }, back = 450, plate_lock() },
  [452] = { view = PANEL_VIEW, cinema = "padlock", on_arrive = gimmick("ShikakeIroPlate", "OpenWallHiraki") },
  [453] = {
    view = PANEL_VIEW, back = 450, tap.take { item = 2, event = 12, cover = plate.CRYSTAL_PATH, padding = 30 },
  },
  [460] = brazier.screen(hall.BRAZIERS[3], { back = 450 }),
  [471] = {
    view = CRACK_VIEW, back = 450,
    tap.use {
      item = HAMMER, kept = true, event = WALL_BROKEN, cinema = true, box = CRACK_BOX, m_OnLockSound = true,
      send = gimmick("ShikakeCrystal", "KowasuWall3F"),
    },
  },
  [472] = { view = CRACK_VIEW, back = 450, tap.take { item = 3, event = 13, box = CRACK_BOX } },
}
