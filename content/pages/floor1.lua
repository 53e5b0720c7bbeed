-- The hints and answers of 1F, and of the book's second and third pages.
local answers = require "scene.floor1.answers"
local boxes = require "scene.floor1.boxes"
local brazier = require "screens.brazier"
local cats = require "scene.cats"
local hall = require "scene.floor1.hall"
local item_answers = require "models.items.answers"
local pages = require "lib.pages"
local pool = require "scene.floor1.pool"
local stele = require "scene.floor1.stele"
local tables = require "lib.tables"
local vector = require "lib.vector"

local card, close_up, frame, ring, tap, use = pages.card, pages.close_up, pages.frame, pages.ring, pages.tap, pages.use
local map, parts = tables.map, hall.PARTS
local CRYSTALS, BOOK, PIERCED_PLATE, LEVER_HANDLE = 0, 11, 12, 15
local PAGE2, PAGE3 = "items/book/2", "items/book/3"
local LETTER_BOX, TREASURE_BOX = hall.MECHANISMS .. "quor_1f_shikake_box", hall.MECHANISMS .. "TreasureBox"
local INSIDE, MOUSE, QUADRANT = { box = boxes.LETTERS.inside }, { box = hall.MOUSE }, { box = pool.QUADRANT }
local ARROWS = { parts.ARROWS.left, parts.ARROWS.right }
local CAT_SCREENS = { 812, 813, 624, 625 }
local BELOW = { 0, -230 }

local function light(which, room, screen)
  local bowl = { box = brazier.box(which) }
  return { { room, ring(bowl), say = "look" }, { screen, use(CRYSTALS, bowl), say = "use" } }
end

local function read(page, event)
  return { { 750, close_up(BOOK), say = "inspect" }, { close_up(page), say = "read", sees = event } }
end

local function ring_head(cat)
  return ring { box = { vector.add(cats.PLACES[cat].pos, { 0, 2.2, 0 }), { 0.5, 0.6, 0.5 } } }
end

local function characters(text) return tables.times(#text, function(index) return text:sub(index, index) end) end
local function texts(list) return map(list, function(text) return { text = text } end) end
local function pictures(names) return map(names, function(name) return "floor1/sign/" .. name end) end

-- Signs over what the book says that they stand for.
local function reading(signs, text)
  return card { rows = { pictures(signs), texts(characters(text)) }, pos = BELOW, cell = 90 }
end

local stele_signs = map(item_answers.PLATE_HOLES, function(row, column) return item_answers.STELE_GRID[row][column] end)
local facings = map(item_answers.FRIEZE_FACINGS, function(way) return { picture = "ui/button_" .. way } end)

-- The numbers of the presses that fall to one button.
local function presses(way)
  local numbers = {}
  for number, facing in ipairs(item_answers.FRIEZE_FACINGS) do
    if facing == way then numbers[#numbers + 1] = number end
  end
  return pages.label({ parts.ARROWS[way], offset = { 0, 110 } }, table.concat(numbers, " "))
end

-- Each cat, and then the button that bears its bells.
local function colour_answer()
  local set = { class = "QuorAnswer41" }
  for button, bells in ipairs(answers.BUTTON_BELLS) do
    set[#set + 1] = {
      CAT_SCREENS[bells], card { { text = bells }, { color = cats.EYE_COLORS[bells] }, pos = BELOW }, say = "colors",
    }
    set[#set + 1] = { 871, ring(parts.COLOURS[button]), say = "solution" }
  end
  return set
end

return pages.set {
  hints = {
    [40] = { { 750, ring "Frieze", say = "look" }, { 785, say = "clue", sees = 40 } },
    [116] = read(PAGE2, 116),
    [48] = read(PAGE3, 48),
    [35] = {
      { 750, ring(LETTER_BOX), say = "look" }, { 771, frame(parts.LETTERS), say = "lock" },
      { 785, say = "clue", sees = 40 }, { close_up(PAGE2), say = "another_clue" },
    },
    [36] = { { 750, ring(LETTER_BOX), say = "look" }, { 773, tap(INSIDE), say = "take" } },
    [124] = {
      class = "QuorHint124",
      { 750, ring(LETTER_BOX), say = "look" }, { 773, frame(INSIDE), say = "changed" },
      { tap(INSIDE), say = "open" }, { tap(INSIDE), say = "take" },
    },
    [41] = {
      { 850, ring "Altar", say = "look" }, { 871, frame(parts.COLOURS), say = "lock" },
      { 800, ring_head(1), ring_head(2), say = "colors" },
      { 623, ring_head(3), ring_head(4), say = "another_clue" },
    },
    [42] = { { 850, ring "Altar", say = "look" }, { 873, tap { box = boxes.RISEN_CRYSTAL }, say = "take" } },
    [44] = light(hall.BRAZIERS.south_east, 700, 710),
    [45] = light(hall.BRAZIERS.east, 750, 760),
    [46] = light(hall.BRAZIERS.west, 850, 860),
    [49] = {
      { 750, ring "Niche/Panel", say = "look" }, { 781, frame(ARROWS), say = "lock" },
      { 785, say = "direction", sees = 40 }, { close_up(PAGE2), say = "another_clue" },
    },
    [50] = { { 750, ring "PiercedPlate", say = "look" }, { 783, tap "PiercedPlate", say = "take" } },
    [51] = { { 700, ring "Stele/Grid", say = "look" }, { 725, use(PIERCED_PLATE, "Stele/Grid"), say = "use" } },
    [52] = {
      { 850, ring(TREASURE_BOX), say = "look" }, { 881, frame(parts.DIGITS), say = "lock" },
      { 725, say = "clue" }, { close_up(PAGE3), say = "another_clue", sees = 48 },
    },
    [53] = { { 850, ring(TREASURE_BOX), say = "look" }, { 883, tap(TREASURE_BOX .. "/Rope"), say = "take" } },
    [60] = { { 700, ring(MOUSE), say = "look" }, { 706, tap(MOUSE), say = "take" } },
    [61] = { { 850, ring(QUADRANT), say = "look" }, { 851, use(LEVER_HANDLE, QUADRANT), say = "use" } },
    [129] = { { 850, ring(QUADRANT), say = "look" }, { 851, tap(QUADRANT), say = "tap" } },
    [75] = { { 750, ring "Pot22", say = "look" }, { 755, tap "Pot22", say = "take" } },
    [39] = {
      class = "QuorHint39",
      { 986, say = "lock" }, { 700, ring "Stele", say = "floor" }, { 720, frame "Stele/Field", say = "clue" },
      { 721, pages.drag("ShikakeObj/StelePlate", { box = { stele.OUTLINE, { 0.1, 0.1, 0.1 } } }), say = "slide" },
      { 910, say = "take" }, { 930, say = "changed" },
    },
  },
  answers = {
    [35] = {
      { 785, reading(item_answers.FRIEZE, item_answers.FRIEZE_WORD), say = "match" },
      { 771, pages.labels(parts.LETTERS, characters(item_answers.FRIEZE_WORD)), say = "solution" },
    },
    [41] = colour_answer(),
    [49] = {
      { 785, card(tables.merge(facings, { pos = BELOW })), say = "direction" },
      { 781, presses "left", presses "right", card(tables.merge(facings, { pos = BELOW })), say = "press" },
    },
    [52] = {
      { 725, reading(stele_signs, item_answers.STELE_CODE), say = "match" },
      { 881, pages.labels(parts.DIGITS, characters(item_answers.STELE_CODE)), say = "solution" },
    },
  },
}
