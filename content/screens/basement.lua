-- The screens of the basement. It has one set of views for the light, and a smaller one for the dark.
local C = require "lib.component"
local answers = require "scene.basement.answers"
local box = require "scene.basement.slide_box"
local camera = require "lib.camera"
local canvas = require "lib.canvas"
local hall = require "scene.basement.hall"
local holder = require "scene.basement.torch_holder"
local lock = require "lib.lock"
local message = require "lib.message"
local screen = require "lib.screen"
local tables = require "lib.tables"
local tap = require "lib.tap"
local vector = require "lib.vector"
local wall = require "scene.basement.south_wall"

local view, storey = camera.view, hall.storey
local GIMMICK = "ShikakeObj/ShikakeB1F/"
local BOX = GIMMICK .. box.NAME
local FIRST_LIT, URNS_SEEN, BOX_OPEN, STELE_READ, GLASS_OPEN = 63, 64, 65, 39, 130
local TORCH = 30
local EYE, PITCH = 3.3, 7

local function mechanisms(method) return message.tagged("ShikakeB1F", method) end
local function darkness(method) return message.tagged("GameController", method) end
local function numbered(stem, count) return tables.times(count, function(index) return stem .. index end) end

local main_view = camera.main_views(storey.floor + EYE, PITCH)

local NORTH, SOUTH = main_view(hall.NORTH, 2), main_view(hall.SOUTH, 2)
local HOLDER_VIEW = view { at = holder.CENTER, width = 2.6, yaw = 0, pitch = 2 }
local RING_VIEW = view { at = wall.RING, width = 3.2, yaw = 180 }
local TRAY_VIEW = view {
  at = vector.add(box.CENTER, vector.polar(box.YAW, -0.6, -0.15)), width = 2.4, yaw = box.YAW, pitch = 36,
}
local GLASS_VIEW = view { at = vector.add(wall.GLASS, { 0, 0.1, 0 }), width = 2.3, yaw = 180, pitch = 8 }
local SOUTH_FIRES, NORTH_FIRES = main_view(194, 4.5, -2), main_view(6, 6.5, -2)
local RING_BOX = { wall.RING, { 2.6, 3, 0.2 } }

local function dark(entry) return tables.merge(entry, { on_start = darkness "DispKurayamiSpot2" }) end

local function ladder()
  return tap.go {
    name = "Ladder", to = 899, box = { storey.point("N", hall.LADDER_ALONG, 3, 0.55), { 1.4, 5.4, 0.2 } },
  }
end

local function to_holder(to) return tap.go { to = to, cover = "TorchHolder" } end

local function holder_tap(class)
  return canvas.button { name = "Holder", cover = "TorchHolder", onTap = "OnTaimatsuButton", C[class] {} }
end

return screen.set {
  -- Up the ladder.
  [899] = {
    view = view {
      from = storey.point("N", hall.LADDER_ALONG, 3.6, 3.6), at = storey.point("N", hall.LADDER_ALONG, 6.2, 0.5),
      fov = 60,
    },
    cinema = true, next = { 800, 0.3 },
    on_start = message.tagged("AudioMixerController", "PlayHashigoSound"), on_leave = mechanisms "MoveB1Fto1F",
  },

  -- Before it has ever been lit.
  [901] = dark { view = NORTH, jump_from = { 800, 801 }, back = 899, ladder(), to_holder(902) },
  [902] = dark {
    view = HOLDER_VIEW, back = 901,
    tap.use {
      item = TORCH, event = FIRST_LIT, put = true, cover = "TorchHolder", sound = "PlayFireHibachiSound",
      cinema = true, send = mechanisms "DispSetItemTaimatsu", to = 903,
    },
  },
  [903] = {
    view = HOLDER_VIEW, cinema = true, on_start = darkness "UnDispKurayami", on_arrive = mechanisms "FireToro",
  },
  [904] = { view = SOUTH_FIRES, glide = 1.8, cinema = true, next = 905 },
  [905] = { view = SOUTH_FIRES, glide = false, cinema = true, on_arrive = mechanisms "FireHibachi1" },
  [906] = { view = NORTH_FIRES, glide = 1.8, cinema = true, next = 907 },
  [907] = { view = NORTH_FIRES, glide = false, cinema = true, on_arrive = mechanisms "FireHibachi2" },
  [908] = { view = main_view(hall.EAST, 4, 0), glide = 1.4, cinema = true, next = { 900, 0.9 } },

  -- In the dark again, with the torch in hand.
  [920] = dark { view = NORTH, jump_from = 800, left = 930, right = 930, ladder(), to_holder(921) },
  [921] = dark { view = HOLDER_VIEW, back = 920, holder_tap "QuorShikakeB1FTaimatsuNashiScreen" },
  [930] = dark { view = SOUTH, left = 920, right = 920, tap.go { to = 931, box = RING_BOX } },
  [931] = { view = RING_VIEW, back = 930, on_start = darkness "DispKurayamiSpot1" },

  [900] = { view = NORTH, jump_from = 800, left = 940, right = 950, ladder(), to_holder(910) },
  [910] = { view = HOLDER_VIEW, back = 900, holder_tap "QuorShikakeB1FTaimatsuScreen" },

  [950] = {
    view = main_view(hall.EAST, 2), left = 900, right = 980,
    tap.go { to = 960, cover = "Urns" }, tap.go { to = 952, cover = BOX, padding = 16, once = { { BOX_OPEN, 954 } } },
  },
  [960] = {
    view = view { at = box.URN_LIDS, width = 3.9, yaw = hall.EAST, pitch = 44, fov = 64 }, back = 950, sees = URNS_SEEN,
  },
  [952] = {
    view = view {
      at = vector.add(box.CENTER, vector.polar(box.YAW, -0.25, 0.35)), width = 1.38 * box.SCALE, yaw = box.YAW,
      pitch = 68,
    },
    back = 950,
    lock.slides {
      parts = numbered(BOX .. "/quor_b1f_shikake_slider_slide", 5), taps = numbered(BOX .. "/Track", 5),
      axis = "z", stops = box.STOPS, answer = answers.SLIDE_LEVELS, event = BOX_OPEN, needs = URNS_SEEN, to = 953,
    },
  },
  [953] = { view = TRAY_VIEW, cinema = "padlock", on_arrive = mechanisms "OpenHatch" },
  [954] = {
    view = TRAY_VIEW, back = 950, tap.take { item = 16, event = 66, cover = BOX .. "/Tray/Key", padding = 30 },
  },

  [980] = {
    view = SOUTH, left = 950, right = 940, tap.go { to = 981, box = RING_BOX },
    tap.go {
      to = 986, box = { vector.add(wall.GLASS, { 0, 0.8, 0.2 }), { 2.9, 2.7, 0.2 } }, once = { { GLASS_OPEN, 988 } },
    },
  },
  [981] = { view = RING_VIEW, back = 980 },
  [986] = {
    view = view { at = vector.add(wall.GLASS, { 0, 0.35, 0.3 }), width = 3.25, yaw = 180 }, back = 980,
    lock.dials {
      parts = numbered(GIMMICK .. "quor_B1F_shiakke_dial", 3), stops = answers.DIAL_ANGLES,
      answer = answers.DIAL_STOPS, event = GLASS_OPEN, needs = STELE_READ, to = 987,
    },
  },
  [987] = { view = GLASS_VIEW, cinema = "padlock", on_arrive = mechanisms "OpenWallGlass" },
  [988] = {
    view = GLASS_VIEW, back = 980, tap.take { item = 27, event = 95, cover = GIMMICK .. "Console", padding = 20 },
  },

  [940] = {
    view = main_view(hall.WEST, 2), left = 980, right = 900,
    tap.go { to = 970, box = { vector.turn({ -1.2, storey.floor + 1, 4.5 }, hall.WEST), { 1, 1.8, 1 } } },
  },
  [970] = {
    view = view { at = vector.turn({ -1.2, storey.floor + 1.25, 4.5 }, hall.WEST), width = 2.2, yaw = 280, pitch = 12 },
    back = 940, tap.take { item = 23, event = 76, cover = "Pot23", padding = 20 },
  },
}
