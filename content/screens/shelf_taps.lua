-- The tap areas that lead to the bookcase, the pot stands and the coin boxes, by the main view that has them.
local bookcase = require "scene.shelf.bookcase"
local coin_boxes = require "scene.shelf.coin_boxes"
local stands = require "scene.shelf.stands"
local tap = require "lib.tap"

local BOOKS_SORTED, POTS_PLACED = 58, 85

local taps = {
  [350] = {
    tap.go { to = 360, box = bookcase.BOX },
    tap.go { to = 364, cover = "ShikakeObj/ShikakeBook/Chest", once = { { BOOKS_SORTED, 365 } } },
  },
  [400] = tap.go { to = 410, box = { stands.point(3.5, 0.3, -0.4), { 4, 2.2, 0.1 } }, once = { { POTS_PLACED, 413 } } },
}

for _, which in ipairs(coin_boxes) do
  taps[which.main_view] = tap.go {
    to = which.screen, cover = "CoinBox" .. which.floor, once = { { which.opened, which.screen + 2 } },
  }
end

return taps
