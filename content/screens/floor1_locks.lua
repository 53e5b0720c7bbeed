-- The four locks of 1F, and what they open.
local C = require "lib.component"
local answers = require "scene.floor1.answers"
local boxes = require "scene.floor1.boxes"
local camera = require "lib.camera"
local canvas = require "lib.canvas"
local cats = require "scene.cats"
local frieze = require "scene.floor1.frieze"
local hall = require "scene.floor1.hall"
local item_answers = require "models.items.answers"
local lock = require "lib.lock"
local message = require "lib.message"
local screen = require "lib.screen"
local tables = require "lib.tables"
local tap = require "lib.tap"
local vector = require "lib.vector"

local view, MECHANISMS, parts = camera.view, hall.MECHANISMS, hall.PARTS
local CAT_EYES_SEEN, FRIEZE_SEEN, PAGE3_READ, PLATE_SET, PAGE2_READ = 38, 40, 48, 51, 116

local function mechanisms(method) return message.gimmick("Shikake1F", method) end

local function face_view(site, width)
  return view { at = vector.add(site.face, { 0, -0.28, 0 }), width = width, yaw = site.yaw, pitch = 3 }
end

local function open_view(site)
  return view { at = vector.add(site.top, { 0, 0.05, 0 }), width = 2.5, yaw = site.yaw, pitch = 42, fov = 52 }
end

local ALTAR_VIEW = view {
  at = vector.add(boxes.ALTAR.top, { 0, 0.2, 0 }), width = 2.5, yaw = boxes.ALTAR.yaw, pitch = 16,
}
local NICHE_VIEW = view { at = frieze.DOOR, width = 2.3, yaw = 60, pitch = 3, fov = 54 }

local function arrows()
  local colors = {
    m_GuideColorOnRed = "#F0482C", m_GuideColorOffRed = "#C88878",
    m_GuideColorOnBlue = "#2450C8", m_GuideColorOffBlue = "#6478A8",
  }
  return lock.unit {
    C.QuorShikakeButtonOshiLRScreen(colors),
    lock.buttons {
      lock.button("LeftButton", parts.ARROWS.left), lock.button("RightButton", parts.ARROWS.right), lock.ok(),
    },
    lock.guide(#item_answers.FRIEZE),
  }
end

return screen.set {
  [771] = {
    view = face_view(boxes.LETTERS, 2.1), back = 750,
    lock.letters {
      parts = parts.LETTERS, answer = item_answers.FRIEZE_WORD, key = "Moji5Floor1",
      event = 35, needs = { FRIEZE_SEEN, PAGE2_READ }, to = 772,
    },
  },
  [772] = { view = open_view(boxes.LETTERS), cinema = "padlock", on_arrive = mechanisms "OpenShikakeBoxFuta" },
  [773] = {
    view = open_view(boxes.LETTERS), back = 750,
    canvas.button { name = "Box", box = boxes.LETTERS.inside, onTap = "OnBoxScreen", C.QuorShikakeBoxScreen {} },
  },

  [781] = {
    view = view { at = vector.add(frieze.PANEL, { 0, -0.05, 0 }), width = 2.3, yaw = 60, fov = 54 }, back = 750,
    arrows(),
  },
  [782] = { view = NICHE_VIEW, cinema = "padlock", on_arrive = mechanisms "OpenShikakeLRButtonHiraki" },
  [783] = { view = NICHE_VIEW, back = 750, tap.take { item = 12, event = 50, cover = "PiercedPlate" } },

  [871] = {
    view = face_view(boxes.ALTAR, 2.05), back = 850,
    lock.colors {
      parts = parts.COLOURS, colors = tables.join({ cats.EYES_OFF }, cats.EYE_COLORS), answer = answers.BUTTON_BELLS,
      event = 41, needs = CAT_EYES_SEEN, to = 872,
    },
  },
  [872] = { view = ALTAR_VIEW, cinema = "padlock", on_arrive = mechanisms "DetekuruGetItemCrystal" },
  [873] = {
    view = ALTAR_VIEW, back = 850,
    tap.take { item = 9, event = 42, box = boxes.RISEN_CRYSTAL, send = mechanisms "UnDispGetItemCrystal" },
  },

  [881] = {
    view = face_view(boxes.TREASURE, 2.1), back = 850,
    lock.digits {
      parts = parts.DIGITS, answer = item_answers.STELE_CODE, event = 52, needs = { PLATE_SET, PAGE3_READ }, to = 882,
    },
  },
  [882] = { view = open_view(boxes.TREASURE), cinema = "padlock", on_arrive = mechanisms "OpenTakarabakoFuta" },
  [883] = {
    view = open_view(boxes.TREASURE), back = 850,
    tap.take { item = 13, event = 53, cover = MECHANISMS .. "TreasureBox/Rope", padding = 30, to = 884 },
  },
  -- A squeak from above.
  [884] = {
    view = open_view(boxes.TREASURE), back = 850, glide = false,
    on_start = message.gimmick("Shikake2F", "DispCharaNezumiBlue"),
    { name = "Squeak", C.AudioSource { clip = "mouse_squeak" }, C.AudioSourcePlayController {} },
  },
}
