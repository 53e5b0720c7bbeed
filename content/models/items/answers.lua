-- What is drawn on the items, and what the locks and clues that go with them must agree with. Signs are those of
-- art.signs; lists run from left to right.
local tables = require "lib.tables"

local answers = {}

-- The book's three keys, each a list of { sign, what it stands for }.
answers.LETTER_KEY = {
  { "feather", "A" }, { "boat", "B" }, { "hand", "C" }, { "crown", "E" },
  { "water", "N" }, { "eye", "O" }, { "ankh", "R" }, { "harp", "T" },
}
answers.CREATURE_KEY = {
  { "duck", "A" }, { "falcon", "H" }, { "owl", "M" }, { "hare", "O" },
  { "ibis", "R" }, { "snail", "S" }, { "bee", "T" }, { "jackal", "U" },
}
answers.DIGIT_KEY = {
  { "sun", "1" }, { "moon", "2" }, { "pyramid", "3" }, { "tree", "4" },
  { "star", "5" }, { "spiral", "6" }, { "turtle", "7" }, { "frog", "8" },
}

local function spell(key, text)
  local signs = {}
  for _, pair in ipairs(key) do signs[pair[2]] = pair[1] end
  return tables.times(#text, function(i) return signs[text:sub(i, i)] end)
end

answers.CARTOUCHE_WORD = "COBRA"
answers.CARTOUCHE = spell(answers.LETTER_KEY, answers.CARTOUCHE_WORD)
answers.FRIEZE_WORD = "HORUS"
answers.FRIEZE = spell(answers.CREATURE_KEY, answers.FRIEZE_WORD)
-- The book pairs a creature that faces left with a button showing a left arrow, and likewise for the right.
answers.FRIEZE_FACINGS = { "right", "right", "left", "left", "right" }

-- The pierced plate has a hole in each column, at these rows from the top. Its cells are PLATE_CELL apart.
answers.PLATE_HOLES = { 2, 1, 3, 2 }
answers.PLATE_ROWS, answers.PLATE_CELL = 3, 0.26
answers.STELE_CODE = "5284"

-- The grid that the plate is laid on, as rows from the top.
local stele_signs = spell(answers.DIGIT_KEY, answers.STELE_CODE)
answers.STELE_GRID = tables.times(answers.PLATE_ROWS, function(row)
  return tables.map(stele_signs, function(sign, column)
    return answers.PLATE_HOLES[column] == row and sign or tables.cycle(answers.DIGIT_KEY, row * 3 + column * 5)[1]
  end)
end)

-- On the back of the magic key.
answers.KEY_CODE = "739"

-- The step at which each ring coin fits its slot. The picture "items/engraving/N" shows coin N at that step.
answers.RING_STEPS = { [34] = 6, [35] = 6, [36] = 7 }

-- The outlines of the pots, as { radius, y } points of a smooth curve from the foot to the lip.
answers.POT_PROFILES = {
  round = { { 0.2, 0 }, { 0.38, 0.14 }, { 0.44, 0.38 }, { 0.34, 0.6 }, { 0.21, 0.69 }, { 0.26, 0.78 } },
  tall = { { 0.13, 0 }, { 0.17, 0.2 }, { 0.27, 0.56 }, { 0.2, 0.74 }, { 0.1, 0.84 }, { 0.17, 1 } },
  gourd = { { 0.18, 0 }, { 0.33, 0.14 }, { 0.3, 0.34 }, { 0.14, 0.47 }, { 0.22, 0.63 }, { 0.1, 0.79 }, { 0.12, 0.88 } },
}
answers.POT_SHAPES = { [19] = "round", [20] = "tall", [21] = "tall", [22] = "gourd", [23] = "tall", [24] = "gourd" }
answers.STAND_SHAPES = { "round", "tall", "tall", "gourd", "tall", "gourd" }

-- The tray's coins 0 to 5: the sign on each, and the magician's thing (of art.things) that the hanging pairs it with.
answers.TRAY_COINS = {
  { emblem = "sun", thing = "candle" }, { emblem = "moon", thing = "broom" }, { emblem = "star", thing = "hat" },
  { emblem = "spiral", thing = "potion" }, { emblem = "crown", thing = "book" }, { emblem = "tree", thing = "rod" },
}
answers.MISSING_COIN = 2
answers.TRAY_ORDER = { 5, 2, 1, 0, 3, 4 }
answers.SCROLL = tables.map(answers.TRAY_ORDER, function(coin) return answers.TRAY_COINS[coin + 1].thing end)

return answers
