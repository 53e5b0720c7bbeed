-- What the cottage's screens and hints point at: paths below the room, and boxes in the world.
local door = require "scene.cottage.door"
local kitchen = require "scene.cottage.kitchen"
local oven = require "scene.cottage.oven"
local parlour = require "scene.cottage.parlour"
local plan = require "scene.cottage.plan"
local safe = require "scene.cottage.safe"
local tables = require "lib.tables"
local vector = require "lib.vector"

local COVER = "ShikakeObj/ShikakeMahoBeya/quor_maho_door/KeyCover"
local RACK, SAFE = "ShikakeObj/ShikakeMahoBeya/Rack", "ShikakeObj/ShikakeKinko/Safe"

local function numbered(stem, count) return tables.times(count, function(index) return stem .. index end) end
local function box(point, up, size) return { box = { vector.add(point, { 0, up, 0 }), size } } end

return {
  COVER = COVER, COVER_DIGITS = numbered(COVER .. "/Digit", 3),
  SHUT_DIGITS = tables.times(3, function(index) return box(door.digit(index), 0, { 0.14, 0.24, 0.14 }) end),
  RACK = RACK, PLANET_LOCK = RACK .. "/Lock", PLANET_TILES = numbered(RACK .. "/Lock/Tile", 4),
  EGGS = RACK .. "/Eggs", MILK = RACK .. "/Milk",
  SAFE = SAFE, SAFE_DIGITS = numbered(SAFE .. "/Door/Digit", 4), TRAY_COIN = SAFE .. "/Coin",
  CHART = "Lectern/StarChart", BOWL = "ShikakeObj/ShikakeKitchen/Bowl",
  DOORWAY = box(plan.walls.door.point(0, 0, -0.4), 1.6, { 1, 3, 1 }),
  WINDOW = box(plan.walls.window.middle, 3, { 2.6, 3.4, 0.2 }),
  KEYHOLE = box(door.KEYHOLE, 0, { 0.3, 0.4, 0.3 }),
  MAGICIAN = box(parlour.SEAT, 1.1, { 1.2, 1.9, 1.6 }),
  FACE = box(parlour.SEAT, 1.2, { 0.6, 0.6, 0.6 }),
  POT_STOOL = box(safe.POT, 0.2, { 0.5, 1, 0.5 }),
  COUNTER = box(kitchen.BOWL, 0, { 1.8, 1, 1 }),
  PLATE = box(kitchen.PLATE, 0.1, { 0.5, 0.2, 0.5 }),
  OVEN = box(oven.MOUTH, 0, { 0.3, 1.5, 1.6 }),
  TRAY = box(oven.TRAY, 0, { 0.16, 0.04, 1.05 }),
  SLOTS = tables.times(6, function(index) return box(oven.slot(index), 0, { 0.3, 0.02, 0.15 }) end),
}
