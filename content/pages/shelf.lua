-- The hints and answers of the bookcase, the pot stands, the torch and the coin boxes.
local bookcase = require "scene.shelf.bookcase"
local books = require "scene.shelf.books"
local coin_boxes = require "scene.shelf.coin_boxes"
local pages = require "lib.pages"
local stands = require "scene.shelf.stands"
local tables = require "lib.tables"

local frame, ring, tap, use = pages.frame, pages.ring, pages.tap, pages.use
local BOOK, DRAWN_POT, TORCH = 11, 19, 14
local CROCK, CHEST = "ShikakeObj/Shikake3F/quor_3f_tsubo_hammer", "ShikakeObj/ShikakeBook/Chest"
local BOOK_ROW = { box = { bookcase.BOOKS, { 0.33, 0.62, 0.58 } } }
local NORTH_FIRE = { box = { { 2.87, 18.6, 7.39 }, { 1, 0.9, 1 } } }

local function spot(point) return { box = { point, 0.01 } } end
local function stand(number) return { box = { stands.point(number, 0.36), { 0.56, 0.8, 0.01 } } } end
local function across_spines(up, height)
  return { box = { bookcase.slot(4, up), { 0.33, height, 0.58 } }, padding = 6 }
end

local TO_BOOKCASE = { 350, frame { box = bookcase.BOX }, say = "look" }
local TO_STANDS = { 400, frame { box = { stands.point(3.5, 0.3), { 4.2, 1.6, 0.1 } } }, say = "look" }

-- One of the pot's three drawings, counted from the top, on its close-up.
local function drawing(number)
  return {
    pages.close_up "items/pot_drawings", frame { 0, 50 + (2 - number) * 145, size = { 440, 130 } },
    pages.item(DRAWN_POT),
  }
end

local function sorting_hint(number, what_to_see)
  return {
    TO_BOOKCASE, { 362, frame(BOOK_ROW), say = "swap" },
    tables.merge(drawing(number), { say = "clue" }), what_to_see,
  }
end

-- The books stand in their order on every page.
local function sorting_answer(class, number, marks)
  return { class = class, { 362, marks, say = "solution" }, tables.merge(drawing(number), { say = "match" }) }
end

local function ranks(up)
  return pages.labels(tables.times(books.COUNT, function(slot) return spot(bookcase.slot(slot, up(slot))) end))
end

-- The outline, the pots that fit it, and those pots in place.
local function pots_answer()
  local set = { class = "QuorAnswer85" }
  for _, group in ipairs { { 1 }, { 2, 3, 5 }, { 4, 6 } } do
    local frames = tables.map(group, function(number) return frame(tables.merge(stand(number), { padding = 2 })) end)
    local pots = pages.item(table.unpack(tables.map(group, function(number) return DRAWN_POT + number - 1 end)))
    set[#set + 1] = { 410, frames, say = "shapes" }
    set[#set + 1] = { frames, pots, say = "need" }
    set[#set + 1] = { frames, say = "solution" }
  end
  return set
end

local hints = {
  [57] = {
    class = "QuorHint57",
    TO_BOOKCASE, { 360, ring(CROCK), say = "look" }, { 355, tap(CROCK), say = "tap" },
    { ring(CROCK .. "/Hammer"), say = "take" },
  },
  [56] = {
    TO_BOOKCASE, { 360, ring(BOOK_ROW), say = "look" }, { 361, use(BOOK, spot(bookcase.slot(5, 0.25))), say = "use" },
  },
  [72] = { TO_BOOKCASE, { 360, ring "Pot19", say = "look" }, { 358, tap "Pot19", say = "take" } },
  [110] = sorting_hint(1, { frame(across_spines(0.46, 0.28)), say = "order" }),
  [111] = sorting_hint(2, { frame(across_spines(0.28, 0.09)), say = "order" }),
  [112] = sorting_hint(3, { frame(across_spines(0.125, 0.21)), say = "connect" }),
  [59] = { { 350, ring(CHEST), say = "changed" }, { 365, ring(CHEST .. "/Torch"), say = "take" } },
  [85] = {
    TO_STANDS, { 410, pages.card { 19, 20, 21, 22, 23, 24 }, say = "need" },
    { frame { box = { stands.point(3.5, 0.4, 0.4), { 4.1, 0.9, 0.01 } } }, say = "shapes" },
  },
  [86] = { TO_STANDS, { 413, ring "ShikakeObj/ShikakeSetTsubo/PancakeMix", say = "take" } },
  [117] = {
    class = "QuorHint117", { 400, ring(NORTH_FIRE), say = "look" }, { 401, use(TORCH, NORTH_FIRE), say = "use" },
  },
}

local answers = {
  [110] = sorting_answer("QuorAnswer110", 1, ranks(function(slot) return 0.35 + 0.04 * slot end)),
  [111] = sorting_answer("QuorAnswer111", 2, ranks(function() return 0.185 end)),
  [112] = sorting_answer("QuorAnswer112", 3, frame(across_spines(0.125, 0.21))),
  [85] = pots_answer(),
}

for _, which in ipairs(coin_boxes) do
  local engraving = ring { box = { which.engraved, which.on_floor and 0.42 or 0.62 } }
  local to_box = { which.main_view, ring("CoinBox" .. which.floor), say = "look" }
  hints[which.opened] = {
    to_box, { which.screen, engraving, say = "clue" },
    { pages.close_up(which.coin), say = "inspect" }, { engraving, pages.item(which.coin), say = "match" },
  }
  answers[which.opened] = {
    { which.screen, pages.close_up(which.coin), tap { 40, 10 }, say = "tap" },
    { pages.close_up("items/engraving/" .. which.coin), say = "solution" },
    { use(which.coin, spot(which.slot)), say = "use" },
  }
  hints[which.taken] = { to_box, { which.screen + 2, ring(which.path .. "/Crystal"), say = "take" } }
end

return pages.set { hints = hints, answers = answers }
