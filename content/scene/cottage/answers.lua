-- What opens the cottage's locks, for their clues and their answer pages.
local pancake = require "models.props.pancake"
local tables = require "lib.tables"

return {
  KEY_CODE = require("models.items.answers").KEY_CODE,
  SAFE_CODE = table.concat(tables.map(pancake.KINDS, function(kind) return pancake.COUNTS[kind] end)),
  -- The signs on the rack from the left, and the orbit on which the star chart puts each.
  RACK = {
    { sign = "hand", orbit = 5 }, { sign = "eye", orbit = 2 }, { sign = "pyramid", orbit = 6 },
    { sign = "boat", orbit = 3 },
  },
  -- The rack's tiles step through the planets in an order that gives nothing away.
  TILE_PLANETS = { 4, 2, 6, 1, 5, 3 },
}
