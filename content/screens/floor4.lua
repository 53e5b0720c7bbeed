-- The screens of 4F.
local C = require "lib.component"
local answers = require "scene.floor4.answers"
local brazier = require "screens.brazier"
local camera = require "lib.camera"
local canvas = require "lib.canvas"
local chest = require "scene.floor4.pot_chest"
local door = require "scene.floor4.lift_door"
local furnishings = require "scene.floor4.furnishings"
local hall = require "scene.floor4.hall"
local lock = require "lib.lock"
local message = require "lib.message"
local screen = require "lib.screen"
local shelf_taps = require "screens.shelf_taps"
local tables = require "lib.tables"
local tap = require "lib.tap"
local vector = require "lib.vector"

local view, storey = camera.view, hall.storey
local MECHANISMS = "ShikakeObj/Shikake4F/"
local THAWED, LIFTS_SOLVED, POTS_COUNTED, CHEST_OPEN, PAINTING_SEEN = 4, 6, 92, 93, 115
local EYE, PITCH = 3.3, 9

local main_view = camera.main_views(storey.floor + EYE, PITCH)

local function mechanisms(method) return message.gimmick("Shikake4F", method) end
local function at_door(up, out) return storey.point("S", hall.LIFT_DOORWAY.along, up, out) end

local SOUTH_BRAZIER, EAST_BRAZIER = { fire = hall.FIRES[1], yaw = 172 }, { fire = hall.FIRES[2], yaw = 90 }
local DOOR_BOX = { at_door(2, 0), { 2.3, 4, 0.2 } }
local DOOR_VIEW = view { at = at_door(2.5, 0), width = 4.3, yaw = 176, pitch = 5, fov = 56 }
local CHEST_VIEW = view { at = vector.add(chest.TOP, { 0, 0.15, 0 }), width = 2.3, yaw = 120, pitch = 33 }

-- The lock puts its dials' tap areas at fixed heights on the canvas, so the view is made to fit them.
local LOWEST_DIAL_Y, DIAL_STEP_Y, LIFT_BUTTON_Y = -35.8, 83.65, -200
local UNIT = door.STEP / DIAL_STEP_Y
local LIFTS_VIEW = view {
  at = vector.add(door.LOWEST_DIAL, { 0, -LOWEST_DIAL_Y * UNIT, 0 }), width = 640 * UNIT, yaw = 180, fov = 30,
}

local function lift_lock()
  local function buttons(name, y)
    return tables.times(5, function(index)
      return canvas.button { name = name .. index, pos = { (index - 3) * door.SPACING / UNIT, y }, size = 96 }
    end)
  end
  return lock.unit {
    C.QuorShikakeTakasaDialScreen {},
    lock.buttons { buttons("TakasaButton", LIFT_BUTTON_Y), buttons("DialButton", LOWEST_DIAL_Y) },
  }
end

-- The view puts the OK button in the middle of the ring.
local RING_WIDTH, RING_DROP = 1.75, 0.12

local function pot_lock()
  local pattern = tables.times(12, function() return 0 end)
  for _, hour in ipairs(answers.POTS_IN_FLOWER) do pattern[hour] = 1 end
  local paths = tables.times(12, function(hour)
    return MECHANISMS .. "quor_4f_shikake_tsubo_button/quor_4f_shikake_tsubo_button" .. hour
  end)
  return lock.toggles {
    parts = paths, answer = pattern, event = CHEST_OPEN, needs = POTS_COUNTED, to = 212,
    off = chest.OFF_COLOR, on = chest.ON_COLOR, ok = { 0, -RING_DROP * 640 / RING_WIDTH },
  }
end

local function open_drawer(index, contents)
  local tag = furnishings.DRAWER_TAGS[index]
  return {
    view = view {
      at = vector.add(furnishings.CABINET, { -0.3, 0.6 - index * 0.2, -0.17 }), width = 2.9, yaw = 60, pitch = 40,
    },
    back = 202, on_start = message.tagged(tag, "OpenHikidashi"), on_leave = message.tagged(tag, "CloseHikidashi"),
    contents,
  }
end

local function drawer_tap(index, to)
  return tap.go { to = to, box = { vector.add(furnishings.CABINET, { 0, 0.96 - index * 0.5, 0 }), { 1, 0.4, 1.7 } } }
end

return screen.set {
  -- The opening: the mouse runs in from the bridge, and looks up.
  [220] = {
    view = view { from = { -1.2, 26.9, -2.4 }, at = { -9, 26.5, 2.9 }, fov = 52 },
    glide = false, cinema = true, on_arrive = message.room "PlayAnimeRunNezumiCake",
  },
  [227] = {
    view = view { at = { -5.3, 26, 0.3 }, width = 3, yaw = 288, pitch = 10, fov = 56 },
    cinema = true, on_arrive = message.room "MiageruNezumi",
  },

  [100] = {
    view = main_view(hall.WEST, 2), left = 150, right = 250, jump_from = 228,
    tap.go { to = 110, box = hall.BRIDGE_BOX },
    tap.go { to = 105, box = { furnishings.GRAFFITI, { 0.7, 2.8, 1.1 } } },
    brazier.tap(hall.COLD_BRAZIER, 101),
  },
  [101] = brazier.screen(hall.COLD_BRAZIER, { back = 100 }),
  [103] = {
    view = DOOR_VIEW, glide = 1.6, cinema = true, on_arrive = message.gimmick("ShikakeIceWall", "TokasuIceWall4F"),
  },
  [105] = {
    view = view { at = vector.add(furnishings.GRAFFITI, { 0, -0.5, 0 }), width = 2.7, yaw = 240, pitch = 10 }, back = 100,
    tap.take { item = 20, event = 73, cover = "Pot20" },
  },

  [250] = {
    view = main_view(hall.NORTH, 1.2), left = 100, right = 200, C.QuorScreen250 {},
    tap.go { to = 251, cover = "Mural" },
  },
  [251] = { view = view { at = storey.point("N", 0, 3.1, 0), width = 5.7, yaw = 0, pitch = 2, fov = 60 }, back = 250 },

  [200] = {
    view = main_view(hall.EAST, 2.1), left = 250, right = 150,
    tap.go { to = 202, cover = "Cabinet" }, tap.go { to = 205, cover = "Painting" },
    tap.go { to = 206, cover = "Clock" }, brazier.tap(EAST_BRAZIER, 207),
    tap.go { to = 211, cover = { MECHANISMS .. "Pedestal", MECHANISMS .. "Chest" }, once = { { CHEST_OPEN, 213 } } },
  },
  [202] = {
    view = view { at = furnishings.CABINET, width = 3.1, yaw = 60, pitch = 14 }, back = 200,
    drawer_tap(3, 204), drawer_tap(2, 203), drawer_tap(1, 201),
  },
  [201] = open_drawer(1, tap.take { item = 1, event = 3, cover = "Cabinet/Drawer1/Crystal1", padding = 30 }),
  [203] = open_drawer(2),
  [204] = open_drawer(3),
  [205] = { view = view { at = furnishings.PAINTING, width = 1.5, yaw = 60 }, back = 200, sees = PAINTING_SEEN },
  [206] = { view = view { at = furnishings.CLOCK, width = 2.4, yaw = 120, pitch = -4 }, back = 200 },
  [207] = brazier.burning(EAST_BRAZIER, 200),
  [211] = {
    view = view { at = vector.add(chest.RING, { 0, RING_DROP, 0 }), width = RING_WIDTH, yaw = 120 }, back = 200,
    on_start = mechanisms "UnDispButtonGrp", on_back = mechanisms "DispButtonGrp", pot_lock(),
  },
  [212] = { view = CHEST_VIEW, cinema = "padlock", on_arrive = mechanisms "OpenTakarabakoFuta" },
  [213] = {
    view = CHEST_VIEW, back = 200,
    tap.take { item = 26, event = 94, cover = MECHANISMS .. "Chest/Glasses", padding = 30 },
  },

  [150] = {
    view = main_view(hall.SOUTH_EAST, 2), left = 200, right = 100, jump_from = 300,
    tap.go { name = "Doorway", to = 151, box = DOOR_BOX, once = { { THAWED, 161 }, { LIFTS_SOLVED, 164 } } },
    shelf_taps[150], brazier.tap(SOUTH_BRAZIER, 152),
  },
  [152] = brazier.burning(SOUTH_BRAZIER, 150),
  [151] = { view = DOOR_VIEW, back = 150 },
  [161] = { view = LIFTS_VIEW, back = 150, lift_lock() },
  [162] = {
    view = view { at = at_door(3, -0.3), width = 2.5, yaw = 180 }, cinema = "padlock",
    on_arrive = mechanisms "KaitenScarab",
  },
  [163] = { view = DOOR_VIEW, cinema = true, on_arrive = mechanisms "OpenTobira" },
  [164] = {
    view = view { from = at_door(3.2, 2.2), at = at_door(0.8, -2.2), fov = 60 }, glide = 1.2, cinema = true,
    on_arrive = { message.floor "3F", message.room "Move3F" },
  },
}
