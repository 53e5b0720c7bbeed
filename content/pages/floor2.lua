-- The hints and answers of 2F, of the book's first page, and of the four cats.
local answers = require "scene.floor2.answers"
local brazier = require "screens.brazier"
local cats = require "scene.cats"
local dice = require "scene.floor2.dice_table"
local furnishings = require "scene.floor2.furnishings"
local hall = require "scene.floor2.hall"
local item_answers = require "models.items.answers"
local message = require "lib.message"
local pages = require "lib.pages"
local tables = require "lib.tables"

local frame, ring, tap, use = pages.frame, pages.ring, pages.tap, pages.use
local MECHANISMS, TILES = furnishings.PATH, furnishings.TILES
local DOORWAY, CRACK = { box = furnishings.DOOR_BOX }, { box = furnishings.CRACK_BOX }
local UNDER_THE_HOLE = { box = furnishings.MOUSE_BOX }
local ROPE = { box = { hall.storey.point("SE", hall.ROPE_ALONG, 2.6, 0.4), { 0.6, 2, 0.6 } } }
local ROPE_ITEM, HAMMER, BOOK, PAGE1 = 13, 33, 11, "items/book/1"
local WORD = item_answers.CARTOUCHE_WORD
local CAT_SCREENS, CAT_ROOMS = { 810, 811, 620, 621 }, { 800, 800, 600, 600 }

local function light(index, room, close_up)
  local bowl = { box = brazier.box(hall.BRAZIERS[index]) }
  return { { room, ring(bowl), say = "look" }, { close_up, use(0, bowl), say = "use" } }
end

local function door(method) return message.tagged("Shoji2F", method) end
local function cell(number) return { box = dice.cell_box(number) } end
local function bells(number) return cats.path(number) .. "/Bells" end
local function lid(number) return cats.path(number) .. "/quor_neko_okimono_futa" .. number end
local function letter(index) return WORD:sub(index, index) end

local function letter_rows()
  return {
    tables.times(#WORD, function(index) return "floor2/sign/" .. index end),
    tables.times(#WORD, function(index) return { text = letter(index) } end),
  }
end

local function press_cat(number)
  local count = pages.label({ bells(number), offset = { 130, 0 } }, number)
  return { CAT_SCREENS[number], tap(cats.path(number) .. "/Button"), count, say = "press" }
end

local function visit_cat(number)
  return {
    { CAT_ROOMS[number], ring(cats.path(number)), say = "go" },
    { CAT_SCREENS[number], ring(bells(number)), say = "count" },
    { tap(lid(number)), say = "open" }, press_cat(number),
  }
end

-- The first cat stands open; each of the others is found, counted, opened and pressed.
local function cat_answer()
  local steps = tables.join({ press_cat(1) }, visit_cat(2), visit_cat(3), visit_cat(4))
  return tables.merge({ class = "QuorAnswer37" }, steps)
end

return pages.set {
  hints = {
    [23] = {
      { 600, ring "DiceTable", say = "look" },
      { 611, pages.arrow(cell(0), cell(2)), pages.arrow(cell(0), cell(6)), say = "sums" },
      { tap(cell(4)), say = "swap" },
    },
    [24] = { { 600, ring "DiceTable", say = "look" }, { 613, tap "DiceTable/Book", say = "take" } },
    [84] = { { 650, ring "Cartouche", say = "look" }, { 680, say = "clue", sees = 84 } },
    [25] = { { 600, pages.close_up(BOOK), say = "inspect" }, { pages.close_up(PAGE1), say = "read", sees = 25 } },
    [26] = {
      { 650, ring(MECHANISMS .. "Stand"), say = "look" }, { 671, frame(TILES), say = "lock" },
      { 680, say = "clue", sees = 84 }, { pages.close_up(PAGE1), say = "another_clue" },
    },
    [27] = {
      { 650, ring(MECHANISMS .. "LetterBox"), say = "look" },
      { 673, tap(MECHANISMS .. "LetterBox/Crystal5"), say = "take" },
    },
    [121] = { { 550, ring(CRACK), say = "look" }, { 571, use(HAMMER, CRACK), say = "use" } },
    [28] = { { 550, ring(CRACK), say = "look" }, { 572, tap "Crystal6", say = "take" } },
    [122] = {
      on_end = door "RestoreStateShoji",
      { 550, ring "Cupboard2F", say = "look" },
      { 579, tap "Cupboard2F/Door", say = "open", send = door "CloseStateShoji" },
      { 580, ring "Cupboard2F/Coin35", say = "take", send = door "OpenStateShoji" },
    },
    [30] = light(1, 500, 510), [31] = light(2, 550, 560), [32] = light(3, 650, 660),
    [34] = { { 500, tap(DOORWAY), say = "go" } },
    [74] = { { 650, ring "Pot21", say = "look" }, { 655, tap "Pot21", say = "take" } },
    [54] = { { 500, ring(UNDER_THE_HOLE), say = "floor" }, { 531, use(ROPE_ITEM, UNDER_THE_HOLE), say = "give" } },
    [55] = { { 500, tap(ROPE), say = "go" } },
    [37] = {
      class = "QuorHint37",
      { 800, ring(cats.path(1)), ring(cats.path(2)), say = "look" },
      { 600, ring(cats.path(3)), ring(cats.path(4)), say = "look" },
      { 810, tap(lid(1)), say = "open" }, { ring(bells(1)), ring(cats.path(1) .. "/Button"), say = "order" },
    },
    [38] = { { 800, ring(cats.path(1) .. "/Eyes"), ring(cats.path(2) .. "/Eyes"), say = "changed", sees = 38 } },
  },
  answers = {
    [23] = {
      class = "QuorAnswer23",
      {
        611, pages.card { { text = "3 + 1" }, { text = "= " .. answers.ROW_SUMS[1] }, pos = { 0, 370 }, cell = 130 },
        frame { box = { dice.cell_box(1)[1], { 0.8, 0.02, 0.25 } } }, say = "sums",
      },
      { say = "solution" },
    },
    [26] = {
      { 680, pages.card { rows = letter_rows(), pos = { 0, -230 } }, say = "match" },
      { 671, pages.labels(TILES, tables.times(#WORD, letter)), say = "solution" },
    },
    [37] = cat_answer(),
  },
}
