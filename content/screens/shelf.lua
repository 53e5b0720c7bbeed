-- The close-ups of the library's bookcase and pot stands, and of the three coin boxes.
local C = require "lib.component"
local bookcase = require "scene.shelf.bookcase"
local books = require "scene.shelf.books"
local camera = require "lib.camera"
local canvas = require "lib.canvas"
local coin_boxes = require "scene.shelf.coin_boxes"
local lock = require "lib.lock"
local message = require "lib.message"
local screen = require "lib.screen"
local stands = require "scene.shelf.stands"
local tables = require "lib.tables"
local tap = require "lib.tap"
local vector = require "lib.vector"
local widgets = require "lib.widgets"

local view = camera.view
local BOOK_SHELVED, BOOKS_SORTED = 56, 58
local CROCK, CHEST = "ShikakeObj/Shikake3F/quor_3f_tsubo_hammer", "ShikakeObj/ShikakeBook/Chest"

local function facing_shelf(at, up, width, pitch)
  return view { at = vector.add(at, { 0, up, 0 }), width = width, yaw = bookcase.YAW, pitch = pitch }
end

local BOOKS_WIDTH, GUIDE_PLACE = 0.84, { 0, -278 }
local BOOKS_VIEW = facing_shelf(bookcase.BOOKS, -0.04, BOOKS_WIDTH, 2)
local CHEST_VIEW = facing_shelf(bookcase.CHEST, 0.15, 1.9, 36)
local HATCH_VIEW = view { at = vector.add(stands.HATCH, { 0, 0.1, 0 }), width = 1.9, yaw = 0, pitch = 14 }

-- The slots stay where they are while the books move, and touch one another.
local function book_lock()
  local pitch = books.WIDTH * 640 / BOOKS_WIDTH
  local slots = tables.times(books.COUNT, function(slot)
    return { pos = { (slot - 4) * pitch, 40 }, size = { pitch, 480 } }
  end)
  return lock.unit {
    C.QuorShikakeBookScreen(lock.GUIDE_COLORS), lock.buttons { lock.numbered(slots) },
    widgets.panel { size = { 190, 64 }, pos = GUIDE_PLACE }, lock.guide(3, GUIDE_PLACE),
  }
end

local function pot_lock()
  local places = tables.times(stands.COUNT, function(stand)
    return { box = { stands.point(stand, 0.35), { 0.62, 1, 0.01 } } }
  end)
  return lock.unit { C.QuorShikakeSetTsuboScreen {}, lock.buttons { lock.numbered(places), lock.ok() } }
end

local screens = {
  [360] = {
    view = view { at = bookcase.MIDDLE, width = 3, yaw = bookcase.YAW, pitch = 4, fov = 54 }, back = 350,
    tap.go { to = 355, cover = CROCK }, tap.go { to = 358, box = { bookcase.DRAWN_POT, { 0.5, 0.7, 0.5 } } },
    tap.go {
      to = 361, box = { bookcase.BOOKS, { 0.4, 0.7, 0.66 } }, once = { { BOOK_SHELVED, 362 }, { BOOKS_SORTED, 366 } },
    },
  },
  [355] = {
    view = facing_shelf(bookcase.HAMMER_POT, 0.45, 1.75, 12), back = 360,
    canvas.button { name = "Pot", cover = CROCK, onTap = "OnTsuboButton", C.QuorShikakePickUpTsuboScreen {} },
  },
  [358] = {
    view = facing_shelf(bookcase.DRAWN_POT, 0, 1.05, 5), back = 360,
    tap.take { item = 19, event = 72, cover = "Pot19" },
  },
  [361] = {
    view = BOOKS_VIEW, back = 360,
    tap.use {
      item = 11, event = BOOK_SHELVED, pos = { 0, 40 }, size = { 520, 480 },
      send = message.gimmick("ShikakeBook", "SetBook"),
    },
  },
  [362] = { view = BOOKS_VIEW, back = 360, jump_from = 361, book_lock() },
  [363] = { view = CHEST_VIEW, glide = 1.2, cinema = true, on_arrive = message.gimmick("ShikakeBook", "OpenHakoFuta") },
  [364] = { view = CHEST_VIEW, back = 350 },
  [365] = {
    view = CHEST_VIEW, back = 350, jump_from = 363,
    tap.take { item = 14, event = 59, cover = CHEST .. "/Torch", padding = 30 },
  },
  [366] = { view = BOOKS_VIEW, back = 360 },

  [410] = {
    view = view { at = stands.point(3.5, 0.3), width = 4.45, yaw = 0, pitch = 4, fov = 62 }, back = 400, pot_lock(),
  },
  [412] = { view = HATCH_VIEW, cinema = true, on_arrive = message.gimmick("ShikakeSetTsubo", "OpenTsuboDaiHiraki") },
  [413] = {
    view = HATCH_VIEW, back = 400, jump_from = 412,
    tap.take { item = 25, event = 86, cover = "ShikakeObj/ShikakeSetTsubo/PancakeMix", padding = 30 },
  },
}

-- The slot, the drum coming out, and the open drum.
for index, which in ipairs(coin_boxes) do
  local first = which.screen
  local both = vector.lerp(which.slot, which.engraved, which.on_floor and 0.2 or 0.45)
  local from_aside = view {
    at = vector.add(which.open, { 0, 0.32, 0 }), width = 1.55, yaw = which.yaw - 32, pitch = 34, fov = 38,
  }
  screens[first] = {
    view = view {
      at = both, width = which.on_floor and 1.6 or 1.5, yaw = which.yaw, pitch = which.on_floor and 12 or 0,
    },
    back = which.main_view,
    canvas.button {
      name = "Use" .. which.coin, cover = which.path, onTap = "OnCoinButton",
      C["QuorShikakeCoin" .. index .. "Screen"] {},
    },
  }
  screens[first + 1] = {
    view = from_aside, cinema = true,
    on_arrive = message.gimmick("ShikakeCrystal", "Open" .. which.floor .. "CrystalBox"),
  }
  screens[first + 2] = {
    view = from_aside, back = which.main_view, jump_from = first + 1,
    tap.take { item = which.crystal, event = which.taken, cover = which.path .. "/Crystal", padding = 40 },
  }
end

return screen.set(screens)
