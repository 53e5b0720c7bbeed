-- The hints and answers of the basement.
local answers = require "scene.basement.answers"
local box = require "scene.basement.slide_box"
local holder = require "scene.basement.torch_holder"
local message = require "lib.message"
local pages = require "lib.pages"
local tables = require "lib.tables"
local wall = require "scene.basement.south_wall"

local frame, ring, tap, turn, use = pages.frame, pages.ring, pages.tap, pages.turn, pages.use
local GIMMICK = "ShikakeObj/ShikakeB1F/"
local BOX = GIMMICK .. box.NAME
local TORCH, MAGIC_KEY = 30, 16
local DIALS = tables.times(3, function(index) return GIMMICK .. "quor_B1F_shiakke_dial" .. index end)
local SLIDES = tables.times(5, function(index) return BOX .. "/quor_b1f_shikake_slider_slide" .. index end)
-- For a set that opens on its fourth page while the player is upstairs, and the fires are out.
local LIGHT_UP = message.gimmick("ShikakeB1F", "SetAkaruiRoomForHint")
local SHAFT = { box = { { 0, 0.3, 8 }, { 1.6, 0.2, 2 } } }
local HOLDER, HOOPS = { box = { holder.CENTER, { 1.1, 2, 0.1 } } }, { box = { holder.CENTER, { 0.8, 0.8, 0.1 } } }

local function urn_shapes()
  return pages.card(tables.map(answers.URN_SHAPES, function(shape) return "clues/basement/" .. shape end))
end

-- The first three pages say how to light the crypt; its class skips them while the torch is in its holder.
local function once_lit(event, later)
  return tables.merge({ class = "QuorHint" .. event }, tables.join({
    { 920, ring(HOLDER), say = "look" },
    { 921, use(TORCH, HOOPS), say = "use" },
    { 900, say = "changed" },
  }, later))
end

-- Each sign in the dark, and then the dial that points to its place.
local function dial_answer()
  local set = { class = "QuorAnswer130" }
  for index, stop in ipairs(answers.DIAL_STOPS) do
    local sign = { box = { wall.sign(stop + 1), { 0.5, 0.5, 0.02 } } }
    local card = pages.card { { text = index }, "clues/basement/sign" .. stop + 1 }
    set[#set + 1] = { 931, card, ring(sign), say = "clue" }
    set[#set + 1] = { 986, ring(DIALS[index]), say = "solution" }
  end
  return set
end

return pages.set {
  hints = {
    [62] = { { 800, tap(SHAFT), say = "go" } },
    [63] = {
      { 800, tap(SHAFT), pages.item(TORCH), say = "go" },
      { 901, ring(HOLDER), say = "look" },
      { 902, use(TORCH, HOOPS), say = "use" },
    },
    [64] = once_lit(64, {
      { 900, turn "right", say = "go" }, { 950, frame "Urns", say = "look" }, { 960, say = "shapes", sees = 64 },
    }),
    [65] = once_lit(65, {
      { 950, ring(BOX), say = "look" }, { 952, frame(BOX), say = "lock" }, { 960, frame "Urns", say = "clue" },
    }),
    [66] = once_lit(66, { { 950, ring(BOX), say = "look" }, { 954, tap(BOX .. "/Tray/Key"), say = "take" } }),
    [118] = {
      keep_camera = true,
      { pages.close_up(MAGIC_KEY), say = "inspect" },
      { pages.close_up(MAGIC_KEY), tap { 0, 50 }, say = "turn_over" },
    },
    [76] = once_lit(76, {
      { 900, turn "left", say = "go" }, { 940, ring "Pot23", say = "look" }, { 970, tap "Pot23", say = "take" },
    }),
    [130] = once_lit(130, {
      { 980, frame(DIALS), say = "look", send = LIGHT_UP },
      { 986, frame(DIALS), say = "lock" },
      { 910, tap "TorchHolder", say = "take" },
      { 931, say = "clue" },
      { 722, say = "another_clue", send = message.tagged("GameController", "UnDispKurayami") },
    }),
    [95] = once_lit(95, {
      { 980, ring(GIMMICK .. "Console"), say = "look", send = LIGHT_UP },
      { 988, tap(GIMMICK .. "Console"), say = "take" },
    }),
  },
  answers = {
    [65] = {
      class = "QuorAnswer65",
      { 960, urn_shapes(), say = "clue" },
      { 952, urn_shapes(), frame(SLIDES), say = "solution" },
    },
    [130] = dial_answer(),
  },
}
