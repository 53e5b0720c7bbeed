-- The screens of the cottage: its part of the opening, its door, and all that is inside.
local C = require "lib.component"
local answers = require "scene.cottage.answers"
local camera = require "lib.camera"
local canvas = require "lib.canvas"
local door = require "scene.cottage.door"
local items = require "models.items"
local kitchen = require "scene.cottage.kitchen"
local lock = require "lib.lock"
local message = require "lib.message"
local oven = require "scene.cottage.oven"
local parlour = require "scene.cottage.parlour"
local parts = require "scene.cottage.parts"
local place = require "lib.place"
local plan = require "scene.cottage.plan"
local rack = require "scene.cottage.rack"
local safe = require "scene.cottage.safe"
local screen = require "lib.screen"
local tables = require "lib.tables"
local tap = require "lib.tap"
local vector = require "lib.vector"
local wish = require "lib.wish"

local view, walls, gimmick, room = camera.view, plan.walls, message.gimmick, message.room
local KEY_TURNED_OVER, COVER_OPEN, UNLOCKED, CHART_SEEN, MOBILE_SEEN, PAINTING_SEEN = 118, 113, 67, 68, 114, 115
local RACK_OPEN, BAKED, PANCAKE_TAKEN, FED, TOPPINGS_SEEN, SAFE_OPEN = 69, 90, 127, 128, 96, 100
local HANGING_SEEN, HATCH_OPEN, ROOF_REACHED = 103, 104, 91
local MAGIC_KEY, PANCAKE = 16, 37
local BRIDGE, DOORSTEP, PARLOUR, STUDY, SAFE_CORNER, KITCHEN = 110, 112, 120, 130, 180, 240

local function above(point, height) return vector.add(point, { 0, height, 0 }) end

local function main_view(x, z, yaw)
  return view { from = { x, plan.FLOOR + 2.55, z }, yaw = yaw, pitch = 9, fov = 70 }
end

local DOOR_VIEW = view { at = walls.door.point(0, 2, -0.4), width = 4.2, yaw = door.YAW, pitch = 4, fov = 56 }
local KEYHOLE_VIEW = view { at = above(door.KEYHOLE, -0.12), width = 1.25, yaw = door.YAW - 24, pitch = 12 }
local LARDER_VIEW = view { at = rack.LARDER, width = 2.4, yaw = walls.rack.yaw, pitch = 8, fov = 56 }
local SAFE_VIEW = view { at = safe.FRONT, width = 1.75, yaw = walls.safe.yaw - 8, pitch = 14, fov = 50 }
local OVEN_VIEW = view { at = oven.MOUTH, width = 2, yaw = walls.oven.yaw + 10, pitch = 12, fov = 50 }
local PLATE_VIEW = view { at = above(kitchen.PLATE, 0.15), width = 0.95, yaw = 172, pitch = 30 }
local MAGICIAN_VIEW = view {
  at = vector.add(parlour.SEAT, { 0, 1.35, -0.4 }), width = 2.3, yaw = -2, pitch = 15, fov = 60,
}

local function keyhole()
  local key = C.UseKeyButton {
    m_ItemKeyNo = MAGIC_KEY, m_UnlockEventNo = UNLOCKED, m_UnlockScreenNo = 118, m_MoveScreenDelayTime = 0,
    m_OnSound = false,
  }
  return canvas.button { name = "Use" .. MAGIC_KEY, box = parts.KEYHOLE.box, onTap = "OnUseKeyButton", key }
end

local turning_key = place.at(door.KEYHOLE, {
  name = "Keyhole",
  {
    name = "Key", pos = { 0, 0.02, -0.5 },
    C.AnimeItemKey { KeyHoko = "z", m_MovePos = -0.16, m_KeyAngle = "z", m_ScreenNo = 116, m_PlayOnAwake = true },
    { rot = { 0, 0, -90 }, { rot = { -90, 0, 0 }, { rot = { 0, 0, 10.87 }, scale = 0.42, items.model(MAGIC_KEY) } } },
  },
}, door.YAW)

local PLANET_PLATE = "#182044"

local function planet_lock()
  local stop_of = {}
  for stop, planet in ipairs(answers.TILE_PLANETS) do stop_of[planet] = stop - 1 end
  return lock.shapes {
    parts = parts.PLANET_TILES, event = RACK_OPEN, needs = { CHART_SEEN, MOBILE_SEEN, PAINTING_SEEN }, to = 134,
    pictures = tables.map(answers.TILE_PLANETS, function(planet) return "planet/" .. planet end),
    answer = tables.map(answers.RACK, function(entry) return stop_of[entry.orbit] end), paint = { padding = 4 },
    plate = PLANET_PLATE,
  }
end

local function coin_tray()
  local buttons = tables.times(#parts.SLOTS, function(index) return "GrpButtonObj/Button" .. index end)
  return lock.unit {
    C.QuorShikakeMahoBeyaCoinScreen { m_CoinButton = buttons }, lock.buttons { lock.wired(parts.SLOTS), lock.ok() },
  }
end

local function mixing_bowl()
  return lock.unit {
    C.QuorShikakeKitchenBowlScreen(lock.GUIDE_COLORS), lock.buttons { lock.button("BowlButton", parts.BOWL) },
    lock.guide(3, { 0, -290 }),
  }
end

return screen.set {
  -- The opening: he flies home through the window, and finds his plate empty.
  [221] = {
    view = view { from = { -20.5, 27.1, 13.2 }, at = { -21, 27.15, 20 }, fov = 60 },
    glide = false, cinema = true, on_arrive = room "KaettekuruMahoTsukai",
  },
  [224] = {
    view = view { from = { -22.2, 27.6, 13.7 }, at = { -21.05, 26.35, 18 }, fov = 54 },
    glide = 1.2, cinema = true, on_arrive = room "CakeGaNai",
  },

  [DOORSTEP] = {
    view = DOOR_VIEW, back = BRIDGE, jump_from = { PARLOUR, STUDY, SAFE_CORNER, KITCHEN },
    tap.go { to = 113, box = parts.DOORWAY.box, once = { { COVER_OPEN, 115 }, { UNLOCKED, PARLOUR } } },
  },
  [113] = {
    view = view { at = above(door.KEYHOLE, -0.05), width = 1, yaw = door.YAW }, back = DOORSTEP,
    lock.digits {
      parts = parts.COVER_DIGITS, answer = answers.KEY_CODE, event = COVER_OPEN, needs = KEY_TURNED_OVER, to = 114,
      taps = parts.SHUT_DIGITS,
    },
  },
  [114] = { view = KEYHOLE_VIEW, cinema = "padlock", on_arrive = gimmick("ShikakeMahoBeya", "OpenKeyCover") },
  [115] = { view = KEYHOLE_VIEW, back = DOORSTEP, keyhole() },
  [118] = {
    view = view { at = door.KEYHOLE, width = 1.2, yaw = door.YAW - 42, pitch = 22 }, glide = 0.5, cinema = true,
    turning_key,
  },
  [116] = { view = DOOR_VIEW, cinema = true, on_arrive = gimmick("ShikakeMahoBeya", "OpenDoor") },
  [117] = {
    view = view { from = { -20.3, 27.3, 14.2 }, at = vector.add(parlour.SEAT, { -0.2, 1.2, -0.4 }), fov = 56 },
    glide = 2, cinema = true, next = { PARLOUR, 2.5 },
  },

  [PARLOUR] = {
    view = main_view(-20.45, 13.45, 348), left = KITCHEN, right = STUDY, back = DOORSTEP,
    jump_from = { DOORSTEP, 273, 280 },
    -- The roof is no floor, so it has no sign.
    tap.go {
      to = 278, needs = FED, box = parts.WINDOW.box, once = { { ROOF_REACHED, 280 } }, send = room "UnDispFloorGuide",
    },
    tap.go { to = 270, box = parts.MAGICIAN.box, once = { { FED, 274 } } },
  },
  [270] = {
    view = MAGICIAN_VIEW, back = PARLOUR,
    wish { item = PANCAKE, event = FED, to = 271, send = room "DispHotcakeTable", head = { 110, 20 } },
  },
  [271] = { view = MAGICIAN_VIEW, glide = false, cinema = true, on_arrive = room "WatashitaCake" },
  [272] = {
    view = view { from = { -21.6, 27.5, 16.9 }, at = { -22.4, 27.3, 23 }, fov = 60 },
    glide = false, cinema = true, on_arrive = room "TsukuruIceKaidan",
  },
  [273] = {
    view = view { from = { -21.8, 27.4, 22.4 }, at = { -21.4, 28.4, 28 }, fov = 70 }, glide = 2, cinema = true,
    on_arrive = room "CheckDispCharaMahoTaberuHotcake", next = { PARLOUR, 2 },
  },
  [274] = { view = MAGICIAN_VIEW, back = PARLOUR, tap.go { to = 275, cover = "HotcakeTable", padding = 30 } },
  [275] = {
    view = view { at = above(parlour.DISH, 0.18), width = 0.6, yaw = 12, pitch = 64 }, back = 274,
    sees = TOPPINGS_SEEN,
  },

  [STUDY] = {
    view = main_view(-21.6, 15.4, 48), left = PARLOUR, right = SAFE_CORNER, back = DOORSTEP,
    tap.go { to = 125, cover = parts.CHART }, tap.go { to = 133, cover = parts.RACK, once = { { RACK_OPEN, 135 } } },
  },
  [125] = {
    view = view { at = rack.CHART, width = 1.1, yaw = walls.study.yaw, pitch = rack.CHART_TILT - 6 }, back = STUDY,
    sees = CHART_SEEN,
  },
  [133] = {
    view = view { at = above(rack.LOCK, 0.1), width = 1.85, yaw = walls.rack.yaw, fov = 54 }, back = STUDY,
    planet_lock(),
  },
  [134] = {
    view = LARDER_VIEW, cinema = "padlock", on_arrive = gimmick("ShikakeMahoBeya", "OpenRackHiraki"),
  },
  [135] = {
    view = LARDER_VIEW, back = STUDY,
    tap.take { item = 17, event = 70, cover = parts.EGGS },
    tap.take { item = 18, event = 71, cover = parts.MILK, padding = 20 },
  },

  [SAFE_CORNER] = {
    view = main_view(-18.9, 17.4, 240), left = STUDY, right = KITCHEN, back = DOORSTEP,
    tap.go { to = 145, cover = "Hanging" }, tap.go { to = 140, box = parts.POT_STOOL.box },
    tap.go { to = 181, cover = parts.SAFE, once = { { SAFE_OPEN, 183 } } },
  },
  [140] = {
    view = view { at = above(safe.POT, 0.25), width = 1.4, yaw = walls.safe.yaw - 15, pitch = 26 }, back = SAFE_CORNER,
    tap.take { item = 24, event = 77, cover = "Pot24" },
  },
  [145] = {
    view = view { at = above(safe.HANGING, -0.08), width = 1.8, yaw = walls.safe.yaw, fov = 50 }, back = SAFE_CORNER,
    sees = HANGING_SEEN,
    on_start = gimmick("ShikakeDrapes", "OpenShoji"), on_leave = gimmick("ShikakeDrapes", "CloseHikidashi"),
  },
  [181] = {
    view = view { at = safe.FRONT, width = 1.3, yaw = walls.safe.yaw, pitch = 4 }, back = SAFE_CORNER,
    lock.digits {
      parts = parts.SAFE_DIGITS, answer = answers.SAFE_CODE, event = SAFE_OPEN, needs = TOPPINGS_SEEN, to = 182,
      key = "Suji4Kinko",
    },
  },
  [182] = {
    view = SAFE_VIEW, cinema = "padlock", on_arrive = gimmick("ShikakeKinko/Safe", "OpenHiraki"), next = { 183, 1 },
  },
  [183] = {
    view = SAFE_VIEW, back = SAFE_CORNER, tap.take { item = 28, event = 101, cover = parts.TRAY_COIN, padding = 30 },
  },

  [KITCHEN] = {
    view = main_view(-22.4, 20.9, 240), left = SAFE_CORNER, right = PARLOUR, back = DOORSTEP,
    tap.go { to = 230, box = parts.COUNTER.box, once = { { BAKED, 233 } } },
    tap.go { to = 190, box = parts.OVEN.box, once = { { HATCH_OPEN, 192 } } },
  },
  [230] = {
    view = view { at = above(kitchen.BOWL, 0.22), width = 1.1, yaw = 165, pitch = 30 }, back = KITCHEN, mixing_bowl(),
  },
  [231] = {
    view = view { at = above(kitchen.PAN, 0.05), width = 1, yaw = 186, pitch = 28 }, cinema = true,
    on_arrive = gimmick("ShikakeKitchen", "YakuHotCake"),
  },
  [232] = { view = PLATE_VIEW, cinema = true, on_arrive = gimmick("ShikakeKitchen", "HotCakeNoseruSara") },
  [233] = {
    view = PLATE_VIEW, back = KITCHEN,
    tap.take {
      item = PANCAKE, event = PANCAKE_TAKEN, box = parts.PLATE.box, send = gimmick("ShikakeKitchen", "UnDispHotCake"),
    },
  },
  [190] = {
    view = view { at = oven.TRAY, width = 1.2, yaw = walls.oven.yaw, pitch = 52 }, back = KITCHEN, coin_tray(),
  },
  [191] = { view = OVEN_VIEW, cinema = "padlock", on_arrive = gimmick("ShikakeMahoBeyaCoin", "OpenHatch") },
  [192] = { view = OVEN_VIEW, back = KITCHEN, tap.take { item = 29, event = 105, cover = "Cheese", padding = 20 } },
}
