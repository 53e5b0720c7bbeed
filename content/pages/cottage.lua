-- The hints and answers of the cottage.
local answers = require "scene.cottage.answers"
local message = require "lib.message"
local on_items = require "models.items.answers"
local pages = require "lib.pages"
local parts = require "scene.cottage.parts"
local tables = require "lib.tables"

local card, close_up, frame, ring, tap, use = pages.card, pages.close_up, pages.frame, pages.ring, pages.tap, pages.use
local MOBILE, PAINTING = 111, 205
local KEY_BACK, SCROLL = "items/key_back", "items/scroll"

-- A set in which the drapes stand open before the wall hanging.
local function unveiled(set)
  set.on_start = message.gimmick("ShikakeDrapes", "OpenStateShoji")
  set.on_end = message.gimmick("ShikakeDrapes", "RestoreStateShoji")
  return set
end

local function digits(code) return tables.times(#code, function(index) return code:sub(index, index) end) end
local function texts(list) return tables.map(list, function(text) return { text = text } end) end

local function taking(main, place, close, item)
  return { { main, ring(place), say = "look" }, { close, tap(item), say = "take" } }
end

local function into_the_bowl(item)
  return { { 240, ring(parts.BOWL), say = "look" }, { 230, use(item, parts.BOWL), say = "use" } }
end

local function planet_answer()
  local signs = tables.map(answers.RACK, function(entry) return "cottage/sign/" .. entry.sign end)
  local orbits = tables.map(answers.RACK, function(entry) return { text = entry.orbit } end)
  local planets = tables.map(answers.RACK, function(entry) return "planet/" .. entry.orbit end)
  local function in_order(first)
    local numbers = { first, first + 1, first + 2 }
    return card { rows = { texts(numbers), tables.map(numbers, function(n) return "planet/" .. n end) }, cell = 76 }
  end
  return {
    { 125, card { rows = { signs, orbits }, cell = 64, pos = { 0, -260 } }, say = "clue" },
    { MOBILE, in_order(1), say = "another_clue" },
    { PAINTING, in_order(4), say = "another_clue" },
    {
      133, card { rows = { signs, orbits }, cell = 76 }, say = "solution",
      tables.map(planets, function(planet, index) return pages.picture(parts.PLANET_TILES[index], planet, 112) end),
    },
  }
end

local function tray_answer()
  local coins = tables.map(on_items.TRAY_ORDER, function(coin) return "items/tray_coin/" .. coin end)
  local things = tables.map(on_items.SCROLL, function(thing) return "cottage/thing/" .. thing end)
  return unveiled {
    class = "QuorAnswer104",
    { 145, close_up(SCROLL), say = "order" }, { say = "clue" },
    { 190, card { rows = { things, coins } }, frame(parts.TRAY), say = "solution" },
  }
end

return pages.set {
  hints = {
    [113] = {
      { 112, ring(parts.COVER), say = "look" }, { 113, frame(parts.COVER_DIGITS), say = "lock" },
      { close_up(16), say = "turn_over" },
    },
    [67] = { { 112, ring(parts.KEYHOLE), say = "look" }, { 115, use(16, parts.KEYHOLE), say = "use" } },
    [68] = { { 130, ring(parts.CHART), say = "look" }, { 125, say = "clue", sees = 68 } },
    [69] = {
      { 130, ring(parts.PLANET_LOCK), say = "look" }, { 133, frame(parts.PLANET_LOCK), say = "lock" },
      { 125, say = "clue" }, { MOBILE, say = "another_clue" }, { PAINTING, say = "another_clue" },
    },
    [70] = taking(130, parts.EGGS, 135, parts.EGGS),
    [71] = taking(130, parts.MILK, 135, parts.MILK),
    [77] = taking(180, "Pot24", 140, "Pot24"),
    [87] = into_the_bowl(18),
    [88] = into_the_bowl(17),
    [89] = into_the_bowl(25),
    [90] = { { 240, ring(parts.BOWL), say = "look" }, { 230, pages.item(18, 17, 25), ring(parts.BOWL), say = "need" } },
    [127] = taking(240, parts.PLATE, 233, parts.PLATE),
    [128] = { { 120, ring(parts.FACE), say = "look" }, { 270, use(37, parts.FACE), say = "give" } },
    [96] = {
      { 120, ring "HotcakeTable", say = "look" }, { 274, tap "HotcakeTable", say = "tap" },
      { 275, say = "count", sees = 96 },
    },
    [100] = {
      { 180, ring(parts.SAFE_DIGITS), say = "look" }, { 181, frame(parts.SAFE_DIGITS), say = "lock" },
      { 275, say = "count" },
    },
    [101] = taking(180, parts.TRAY_COIN, 183, parts.TRAY_COIN),
    [102] = { { 240, ring(parts.TRAY), say = "look" }, { 190, pages.item(28), frame(parts.TRAY), say = "use" } },
    [103] = unveiled { { 180, frame "Hanging", say = "look" }, { 145, say = "clue", sees = 103 } },
    [104] = unveiled {
      { 240, ring(parts.TRAY), say = "look" }, { 190, frame(parts.TRAY), say = "swap" },
      { close_up(SCROLL), say = "order" }, { 145, say = "another_clue" },
    },
    [105] = taking(240, "Cheese", 192, "Cheese"),
  },
  answers = {
    [113] = {
      { 113, close_up(KEY_BACK), say = "clue" },
      { pages.labels(parts.COVER_DIGITS, digits(answers.KEY_CODE)), say = "solution" },
    },
    [69] = planet_answer(),
    [100] = {
      { 275, say = "count" }, { 181, pages.labels(parts.SAFE_DIGITS, digits(answers.SAFE_CODE)), say = "solution" },
    },
    [104] = tray_answer(),
  },
}
