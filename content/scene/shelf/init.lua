-- The library's bookcase and pot stands, and the coin boxes of three floors.
local bookcase = require "scene.shelf.bookcase"
local coin_boxes = require "scene.shelf.coin_boxes"
local stands = require "scene.shelf.stands"
local tables = require "lib.tables"

return {
  objects = tables.join(bookcase.objects, stands.objects, coin_boxes.objects),
  gimmicks = tables.join(bookcase.gimmicks, { stands.gimmick, coin_boxes.gimmick }),
  takeables = tables.merge(coin_boxes.takeables, {
    [14] = "ShikakeObj/ShikakeBook/Chest/Torch",
    [19] = "Pot19",
    [25] = "ShikakeObj/ShikakeSetTsubo/PancakeMix",
    [33] = "ShikakeObj/Shikake3F/quor_3f_tsubo_hammer/Hammer",
  }),
}
