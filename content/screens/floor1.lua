-- The main views of 1F, its braziers, the mouse, the stele and the pool. Its locks are in screens.floor1_locks.
local C = require "lib.component"
local brazier = require "screens.brazier"
local camera = require "lib.camera"
local canvas = require "lib.canvas"
local cats = require "scene.cats"
local frieze = require "scene.floor1.frieze"
local hall = require "scene.floor1.hall"
local message = require "lib.message"
local pool = require "scene.floor1.pool"
local screen = require "lib.screen"
local shelf_taps = require "screens.shelf_taps"
local stele = require "scene.floor1.stele"
local tap = require "lib.tap"
local vector = require "lib.vector"

local view, braziers, MECHANISMS = camera.view, hall.BRAZIERS, hall.MECHANISMS
local LETTERS_SOLVED, PLATE_SLID, FRIEZE_SEEN, COLOURS_SOLVED, THAWED, ARROWS_SOLVED = 35, 39, 40, 41, 47, 49
local PLATE_SET, DIGITS_SOLVED, HANDLE_TAKEN, HANDLE_SET, WATER_PARTED = 51, 52, 60, 61, 129
local CATS_SOLVED = 37
local PIERCED_PLATE, LEVER_HANDLE = 12, 15

local function mechanisms(method) return message.gimmick("Shikake1F", method) end
local PUT_OUT_FIRES = message.gimmick("ShikakeHibachi", "UnDispEffHibachiFire1FMoveScreen")
local function main_view(x, z, yaw) return view { from = { x, 3.5, z }, yaw = yaw, pitch = 8 } end
local function at_stairs(up, out) return hall.storey.point("S", hall.STAIRWAY.along, up, out) end

local POOL_VIEW = view { from = { 0, 4.1, -0.6 }, yaw = 0, pitch = 10 }
local MOUSE_VIEW = view {
  at = vector.add(hall.MOUSE[1], { 0.1, -0.1, 0.15 }), width = 2.2, yaw = 184, pitch = 12, fov = 52,
}
local FIELD_VIEW = view { at = stele.FIELD, width = 1.45, yaw = 120 }
local PUMP_VIEW = view { at = pool.LEVER, width = 2.4, yaw = 268, pitch = 4, fov = 56 }

local function ladder()
  return canvas.button {
    name = "Ladder", box = pool.OPENING, onTap = "OnHashigoScreen", C.QuorShikakeB1FHashigoScreen {},
  }
end

return screen.set {
  [700] = {
    view = main_view(1.6, 2.2, 167), left = 750, right = 850, jump_from = { 500, 501 },
    tap.go { name = "Stairs", to = 701, box = { at_stairs(2.9, 0), { 2.3, 3, 0.2 } } },
    tap.go { name = "Stele", to = 719, cover = "Stele", once = { { THAWED, 720 } } },
    brazier.tap(braziers.south_east, 710),
    tap.go { name = "Mouse", to = 705, box = hall.MOUSE, once = { { THAWED, 706 } }, ends = HANDLE_TAKEN },
  },
  [701] = {
    view = view { from = at_stairs(3, 3.4), at = at_stairs(2.6, -2), fov = 60 }, glide = 1.2, cinema = true,
    on_leave = message.floor "2F", next = { 500, 0 },
  },
  [705] = { view = MOUSE_VIEW, back = 700 },
  [706] = {
    view = MOUSE_VIEW, back = 700,
    tap.take {
      item = LEVER_HANDLE, event = HANDLE_TAKEN, box = hall.MOUSE, padding = 30,
      send = message.room "PlayAnimeLeverWatashitaNezumi",
    },
  },
  [710] = brazier.screen(braziers.south_east, { back = 700 }),
  [715] = {
    view = view { from = { 1.9, 3, 0.3 }, yaw = 163, pitch = 6, fov = 62 }, glide = 1.4, cinema = true,
    on_arrive = message.gimmick("ShikakeIceWall", "TokasuIceWall1F"),
  },
  [716] = { view = MOUSE_VIEW, cinema = true, on_arrive = message.room "PlayAnimeToketaNezumi" },
  [719] = { view = view { at = stele.MIDDLE, width = 4.4, yaw = 128, pitch = 6, fov = 60 }, back = 700 },
  [720] = {
    view = view { at = stele.MIDDLE, width = 3.1, yaw = 118, pitch = 4, fov = 64 }, back = 700,
    tap.go { to = 725, cover = "Stele/Grid" },
    tap.go { to = 721, cover = "Stele/Field", once = { { PLATE_SLID, 722 } } },
  },
  [721] = { view = FIELD_VIEW, back = 720 },
  [722] = {
    view = view { at = stele.OUTLINE, width = 1.15, yaw = 120 }, back = 720,
    on_start = message.gimmick("StelePlate/Handle", "OpenHikidashi"),
  },
  [725] = {
    view = view { at = vector.add(stele.GRID, { 0, 0.14, 0 }), width = 1.7, yaw = 120 }, back = 720,
    tap.use { item = PIERCED_PLATE, event = PLATE_SET, cover = "Stele/Grid", send = mechanisms "SetPlate" },
  },

  [850] = {
    view = main_view(2.3, 0.1, 273), left = 700, right = 800,
    tap.go { to = 851, box = { pool.LEVER, { 0.4, 2.2, 1.5 } } },
    brazier.tap(braziers.west, 860),
    tap.go { to = 871, cover = "Altar", once = { { COLOURS_SOLVED, 873 } } },
    tap.go { to = 881, cover = { "TreasureStand", MECHANISMS .. "TreasureBox" }, once = { { DIGITS_SOLVED, 883 } } },
  },
  [851] = {
    view = PUMP_VIEW, back = 850,
    tap.use {
      item = LEVER_HANDLE, event = HANDLE_SET, box = pool.QUADRANT, send = mechanisms "DispSetItemLever",
      to = { 851, 0.3 },
    },
    tap.go { name = "Pull", to = 852, box = pool.QUADRANT, between = { HANDLE_SET, WATER_PARTED } },
  },
  [852] = { view = PUMP_VIEW, glide = false, cinema = true, on_arrive = mechanisms "OrosuLever" },
  [854] = {
    view = view { at = vector.add(pool.MIDDLE, { 0, 0.3, 0 }), width = 4.6, yaw = 0, pitch = 34, fov = 60 },
    glide = 1.4, cinema = true, on_arrive = mechanisms "WaruWater",
  },
  [860] = brazier.screen(braziers.west, { back = 850 }),

  [800] = {
    view = POOL_VIEW, left = 850, right = 750, jump_from = 899, C.QuorShikakeNekoOkimonoScreen800 {},
    ladder(),
    tap.go { to = 810, cover = cats.path(1), once = { { CATS_SOLVED, 812 } } },
    tap.go { to = 811, cover = cats.path(2), once = { { CATS_SOLVED, 813 } } },
  },
  [801] = {
    view = view { at = vector.add(pool.MIDDLE, { 0, -0.9, 0.4 }), width = 2.4, yaw = 0, pitch = 58, fov = 56 },
    glide = 1.2, cinema = true, on_arrive = message.room "MoveB1F", on_leave = PUT_OUT_FIRES,
  },

  [750] = {
    view = main_view(-2.6, 0.1, 81), left = 800, right = 700,
    brazier.tap(braziers.east, 760), shelf_taps[750],
    tap.go { to = 785, cover = "Frieze" },
    tap.go { to = 781, cover = "Niche", once = { { ARROWS_SOLVED, 783 } } },
    tap.go { to = 755, cover = { "Pot22", "Pot22Plinth" } },
    tap.go {
      to = 771, cover = { "LetterStand", MECHANISMS .. "quor_1f_shikake_box" }, once = { { LETTERS_SOLVED, 773 } },
    },
  },
  [755] = {
    view = view { at = hall.POT, width = 1.9, yaw = 70, pitch = 18 }, back = 750,
    tap.take { item = 22, event = 75, cover = "Pot22" },
  },
  [760] = brazier.screen(braziers.east, { back = 750 }),
  [785] = { view = view { at = frieze.MIDDLE, width = 1.45, yaw = 60 }, back = 750, sees = FRIEZE_SEEN },
}
