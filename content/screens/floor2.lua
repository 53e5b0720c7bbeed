-- The screens of 2F.
local C = require "lib.component"
local brazier = require "screens.brazier"
local camera = require "lib.camera"
local cats = require "scene.cats"
local dice = require "scene.floor2.dice_table"
local furnishings = require "scene.floor2.furnishings"
local hall = require "scene.floor2.hall"
local item_answers = require "models.items.answers"
local lock = require "lib.lock"
local message = require "lib.message"
local screen = require "lib.screen"
local shelf_taps = require "screens.shelf_taps"
local tables = require "lib.tables"
local tap = require "lib.tap"
local vector = require "lib.vector"
local wish = require "lib.wish"

local view, storey, gimmick = camera.view, hall.storey, message.gimmick
local MECHANISMS = furnishings.PATH
local DICE_SOLVED, PAGE1_READ, LETTERS_SOLVED, THAWED, FLOOR1_REACHED, CATS_SOLVED = 23, 25, 26, 33, 34, 37
local ROPE_TAKEN, ROPE_GIVEN, ROPE_CLIMBED, CARTOUCHE_SEEN, WALL_BROKEN = 53, 54, 55, 84, 121
local ROPE, HAMMER = 13, 33

local main_view = camera.main_views(storey.floor + 3.1, 9)

local function at_door(up, out) return storey.point("S", hall.DOORWAY.along, up, out) end
local function at_rope(up, out) return storey.point("SE", hall.ROPE_ALONG, up, out) end

local DOOR_BOX, MOUSE_BOX, CRACK_BOX = furnishings.DOOR_BOX, furnishings.MOUSE_BOX, furnishings.CRACK_BOX
local DOOR_VIEW = view { at = at_door(2.2, 0), width = 4.1, yaw = 178, pitch = 5, fov = 56 }
local ROPE_BOX = { at_rope(3, 0.4), { 0.6, 5, 0.6 } }
local ROPE_VIEW = view { at = at_rope(2.4, 1), width = 6.4, yaw = 128, pitch = 0, fov = 72 }
local TRAY_VIEW = view { at = vector.add(dice.TOP, { 0, 0, -0.2 }), width = 1.55, yaw = 0, pitch = 66 }
local BOOK_VIEW = view { at = vector.add(dice.TOP, { 0, 0, 0.3 }), width = 2, yaw = 0, pitch = 56 }
local BOX_VIEW = view { at = vector.add(furnishings.LETTER_BOX, { 0, -0.3, 0 }), width = 2.75, yaw = 240, pitch = 36 }
local CRACK_VIEW = view { at = furnishings.CRACK, width = 2.1, yaw = 122, pitch = 12 }
local CUPBOARD_VIEW = view { at = furnishings.CUPBOARD, width = 2.9, yaw = 80, pitch = 12 }

local function dice_lock()
  local cells = tables.times(9, function(index) return { box = dice.cell_box(index - 1) } end)
  return lock.unit { C.QuorShikakeSaikoroScreen {}, lock.buttons { lock.numbered(cells), lock.ok { 0, -275 } } }
end

return screen.set {
  [500] = {
    view = main_view(hall.SOUTH_EAST, 1.4), left = 550, right = 650, jump_from = { 313, 314, 700, 701 },
    tap.go { to = 502, box = DOOR_BOX, ends = THAWED },
    tap.go { to = 501, box = DOOR_BOX, between = { THAWED, FLOOR1_REACHED } },
    tap.go { to = 700, box = DOOR_BOX, needs = FLOOR1_REACHED, send = message.floor "1F" },
    tap.go { to = 533, box = ROPE_BOX, between = { ROPE_GIVEN, ROPE_CLIMBED } },
    tap.go { to = 300, box = ROPE_BOX, needs = ROPE_CLIMBED, send = message.floor "3F" },
    brazier.tap(hall.BRAZIERS[1], 510),
    tap.go { to = 531, box = MOUSE_BOX, between = { ROPE_TAKEN, ROPE_GIVEN } },
  },
  [501] = {
    view = view { from = at_door(3, 2.8), at = at_door(0.9, -1.4), fov = 60 }, glide = 1.2, cinema = true,
    on_arrive = { message.room "Move1F", message.floor "1F" },
  },
  [502] = { view = DOOR_VIEW, back = 500 },
  [510] = brazier.screen(hall.BRAZIERS[1], { back = 500 }),
  [515] = { view = DOOR_VIEW, glide = 1.6, cinema = true, on_arrive = gimmick("ShikakeIceWall", "TokasuIceWall2F") },
  [531] = {
    view = view { at = MOUSE_BOX[1], width = 1.9, yaw = 136, pitch = 12 }, back = 500,
    wish {
      item = ROPE, event = ROPE_GIVEN, to = 532, send = message.tagged("Shikake2F", "DispCharaNezumiRope"),
      head = { 90, 60 },
    },
  },
  [532] = { view = ROPE_VIEW, glide = 1.2, cinema = true, on_arrive = gimmick("Shikake2F", "NezumiKakeagaruWall") },
  [533] = {
    view = ROPE_VIEW, back = 500, tap.go { to = 534, box = ROPE_BOX, padding = 30, send = message.floor "3F" },
  },
  [534] = {
    view = view { from = at_rope(4.6, 1.7), at = at_rope(10.6, -1.2), fov = 62 }, glide = 1.6, cinema = true,
    on_arrive = message.room "Agaru3F",
  },

  [550] = {
    view = main_view(hall.EAST, 2), left = 600, right = 500,
    tap.go { to = 579, cover = "Cupboard2F" }, tap.go { to = 571, box = CRACK_BOX, once = { { WALL_BROKEN, 572 } } },
    brazier.tap(hall.BRAZIERS[2], 560),
  },
  [560] = brazier.screen(hall.BRAZIERS[2], { back = 550 }),
  [571] = {
    view = CRACK_VIEW, back = 550,
    tap.use {
      item = HAMMER, event = WALL_BROKEN, cinema = true, box = CRACK_BOX, m_OnLockSound = true,
      send = gimmick("ShikakeCrystal", "KowasuWall2F"),
    },
  },
  [572] = { view = CRACK_VIEW, back = 550, tap.take { item = 6, event = 28, box = CRACK_BOX } },
  [579] = { view = CUPBOARD_VIEW, back = 550, tap.go { to = 580, cover = "Cupboard2F" } },
  [580] = {
    view = view { at = vector.add(furnishings.CUPBOARD, { -0.1, 0, 0.3 }), width = 2.3, yaw = 70, pitch = 12 },
    back = 550,
    on_start = message.tagged("Shoji2F", "OpenShoji"), on_leave = message.tagged("Shoji2F", "CloseHikidashi"),
    tap.take { item = 35, event = 122, cover = "Cupboard2F/Coin35", padding = 30 },
  },

  [600] = {
    view = main_view(hall.NORTH, 1.2), left = 650, right = 550,
    tap.go { to = 620, cover = cats.path(3), once = { { CATS_SOLVED, 624 } } },
    tap.go { to = 621, cover = cats.path(4), once = { { CATS_SOLVED, 625 } } },
    tap.go { to = 611, cover = "DiceTable", once = { { DICE_SOLVED, 613 } } },
    shelf_taps[600],
  },
  [611] = { view = TRAY_VIEW, back = 600, dice_lock() },
  [612] = { view = BOOK_VIEW, cinema = true, on_arrive = gimmick("ShikakeSaikoro", "OpenSaikoroPlate") },
  [613] = { view = BOOK_VIEW, back = 600, tap.take { item = 11, event = 24, cover = "DiceTable/Book" } },

  [650] = {
    view = main_view(hall.WEST, 2), left = 500, right = 600,
    tap.go {
      to = 671, cover = { MECHANISMS .. "Stand", MECHANISMS .. "LetterBox" }, once = { { LETTERS_SOLVED, 673 } },
    },
    tap.go { to = 680, cover = "Cartouche" }, brazier.tap(hall.BRAZIERS[3], 660),
    tap.go { to = 655, box = { vector.add(furnishings.POT, { 0, 0.2, 0 }), { 1.1, 1.4, 1.1 } } },
  },
  [655] = {
    view = view { at = vector.add(furnishings.POT, { 0, 0.35, 0 }), width = 1.8, yaw = 275, pitch = 24 }, back = 650,
    tap.take { item = 21, event = 74, cover = "Pot21" },
  },
  [660] = brazier.screen(hall.BRAZIERS[3], { back = 650 }),
  [671] = {
    view = view { at = vector.add(furnishings.LETTERS, { 0, 0.06, 0 }), width = 2, yaw = 240, pitch = 3 }, back = 650,
    lock.letters {
      parts = furnishings.TILES,
      answer = item_answers.CARTOUCHE_WORD, event = LETTERS_SOLVED, needs = { CARTOUCHE_SEEN, PAGE1_READ }, to = 672,
    },
  },
  [672] = { view = BOX_VIEW, cinema = true, on_arrive = gimmick("Shikake2F", "OpenShikakeBoxFuta") },
  [673] = {
    view = BOX_VIEW, back = 650,
    tap.take { item = 5, event = 27, cover = MECHANISMS .. "LetterBox/Crystal5", padding = 30 },
  },
  [680] = { view = view { at = furnishings.CARTOUCHE, width = 2.1, yaw = 300 }, back = 650, sees = CARTOUCHE_SEEN },
}
