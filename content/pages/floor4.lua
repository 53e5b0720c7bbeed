-- The hints and answers of 4F.
local answers = require "scene.floor4.answers"
local brazier = require "screens.brazier"
local hall = require "scene.floor4.hall"
local pages = require "lib.pages"
local tables = require "lib.tables"

local frame, ring, tap, turn = pages.frame, pages.ring, pages.tap, pages.turn
local MECHANISMS = "ShikakeObj/Shikake4F/"
local DOOR, PEDESTAL = MECHANISMS .. "quor_4f_tobira", MECHANISMS .. "Pedestal"
local LIFTS = tables.times(5, function(index) return DOOR .. "/quor_4f_shikake_takasa_rift" .. index end)
local LIFT_BUTTONS = tables.times(5, function(index)
  return DOOR .. "/quor_4f_shikake_takasa/quor_4f_shikake_takasa_button" .. index
end)
local COLD_BOWL = { box = brazier.box(hall.COLD_BRAZIER) }
local DOORWAY = { box = { hall.storey.point("S", hall.LIFT_DOORWAY.along, 2, 0), { 2.3, 4, 0.2 } } }
local ROOF_POTS = 290

-- A disc of the mural, which is painted at 0.0085 a unit.
local function painted_disc(index)
  local up = 2.61 + answers.LIFT_LEVELS[index] * 0.34 + 0.34
  return { box = { hall.storey.point("N", (index - 3) * 0.952, up, 0.07), { 0.75, 0.75, 0.02 } } }
end

-- Each disc on the mural and then its dial; then the steps and the lifts.
local function lift_answer()
  local set = { class = "QuorAnswer6" }
  for index = 1, 5 do
    set[#set + 1] = { 251, ring(painted_disc(index)), say = "clue" }
    set[#set + 1] = { 161, ring(LIFTS[index]), say = "solution" }
  end
  local heights = tables.map(answers.LIFT_LEVELS, function(level) return level + 1 end)
  local function foot(index)
    return { box = { hall.storey.point("N", (index - 3) * 0.952, 0.9, 0.1), { 0.5, 0.5, 0.02 } } }
  end
  set[#set + 1] = { 251, pages.labels(tables.times(5, foot), heights), say = "clue" }
  set[#set + 1] = { 161, pages.labels(LIFT_BUTTONS, heights), say = "solution" }
  return set
end

local function pot_button(hour)
  return MECHANISMS .. "quor_4f_shikake_tsubo_button/quor_4f_shikake_tsubo_button" .. hour
end

return pages.set {
  hints = {
    [2] = { { 100, say = "watch" } },
    [3] = {
      { 200, ring "Cabinet", say = "look" },
      { 202, tap "Cabinet/Drawer1", shut = "Hikidashi1", say = "open" },
      { 201, ring "Cabinet/Drawer1/Crystal1", open = "Hikidashi1", say = "take" },
    },
    [4] = { { 100, ring(COLD_BOWL), say = "look" }, { 101, pages.use(0, COLD_BOWL), say = "use" } },
    [5] = { { 100, turn "right", say = "go" }, { 250, frame "Mural", say = "clue", sees = 5 } },
    [6] = {
      { 150, ring(DOORWAY), say = "look" },
      { 161, frame(tables.join(LIFTS, LIFT_BUTTONS)), say = "lock" },
      { 251, frame "Mural", say = "clue" },
    },
    [7] = { { 150, tap(DOORWAY), say = "go" } },
    [73] = { { 100, ring "Pot20", say = "look" }, { 105, tap "Pot20", say = "take" } },
    [115] = { { 200, ring "Painting", say = "look" }, { 205, frame "Painting", say = "clue", sees = 115 } },
    [93] = { { 200, ring(PEDESTAL), say = "look" }, { 211, say = "lock" }, { ROOF_POTS, say = "clue" } },
    [94] = {
      { 200, ring(MECHANISMS .. "Chest"), say = "look" }, { 213, tap(MECHANISMS .. "Chest/Glasses"), say = "take" },
    },
  },
  answers = {
    [6] = lift_answer(),
    [93] = {
      class = "QuorAnswer93",
      {
        ROOF_POTS, pages.card(tables.map(answers.POTS_IN_FLOWER, function(hour) return { text = hour } end)),
        say = "clue",
      },
      {
        211, tables.map(answers.POTS_IN_FLOWER, function(hour) return ring(pot_button(hour)) end),
        say = "solution",
      },
    },
  },
}
