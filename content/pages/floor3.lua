-- The hints and answers of 3F.
local answers = require "scene.floor3.answers"
local brazier = require "screens.brazier"
local furnishings = require "scene.floor3.furnishings"
local grooves = require "scene.floor3.grooves"
local hall = require "scene.floor3.hall"
local pages = require "lib.pages"
local plate = require "scene.floor3.color_plate"
local tables = require "lib.tables"
local towers = require "scene.floor3.twin_towers"

local frame, ring, tap, use = pages.frame, pages.ring, pages.tap, pages.use
local CRYSTALS, HAMMER = 0, 33
local CRACK = { box = furnishings.CRACK_BOX }
local DOORS = { "Cupboard3F/LeftDoor", "Cupboard3F/RightDoor" }

local function light(index, main_view, close_up)
  local bowl = { box = brazier.box(hall.BRAZIERS[index]) }
  return { { main_view, ring(bowl), say = "look" }, { close_up, use(CRYSTALS, bowl), say = "use" } }
end

local function tower_hint(tower)
  local scarab, sun = towers.path(tower) .. "/Scarab", towers.path(tower) .. "/Sun"
  return {
    { 300, ring(towers.path(tower)), say = "look" },
    { 310, tap(towers.block_path(tower, 1)), say = "tap" },
    { ring(scarab), ring(sun), pages.arrow(scarab, sun), say = "connect" },
  }
end

-- How often to tap each block from the start, and then the groove that this makes.
local function tower_answer(tower, class)
  return {
    class = class,
    { 310, pages.labels(towers.block_paths(tower), grooves.towers[tower].answer), say = "tap" },
    { frame(towers.block_paths(tower)), say = "solution" },
  }
end

local function plate_answer()
  local tally, middles, counts, lamps = {}, {}, {}, 0
  for index, band in ipairs(answers.BANDS) do
    tally = tables.join(tally, { "floor3/" .. band.creature, { text = band.count } })
    middles[index] = { plate.lamp_path(lamps + 1), plate.lamp_path(lamps + band.count), offset = { 0, 70 } }
    counts[index], lamps = band.count, lamps + band.count
  end
  return {
    class = "QuorAnswer11",
    { 402, pages.card(tally), say = "count" },
    { 451, pages.labels(middles, counts), say = "solution" },
  }
end

return pages.set {
  hints = {
    [10] = { { 400, ring "RiverLectern", say = "look" }, { 402, say = "clue", sees = 10 } },
    [11] = {
      { 450, ring(plate.PATH), say = "look" },
      { 451, pages.drag(plate.slider_path(2), "left"), say = "slide" },
      { 402, say = "count" },
    },
    [12] = { { 450, ring(plate.CRYSTAL_PATH), say = "look" }, { 453, tap(plate.CRYSTAL_PATH), say = "take" } },
    [99] = { { 450, ring(CRACK), say = "look" }, { 471, use(HAMMER, CRACK), say = "use" } },
    [13] = { { 450, ring(CRACK), say = "look" }, { 472, tap "Crystal3", say = "take" } },
    [119] = {
      { 350, ring "Cupboard3F", say = "look" },
      { 356, tap(DOORS), shut = furnishings.CUPBOARD_TAG, say = "open" },
      { 357, ring "Cupboard3F/Coin34", open = furnishings.CUPBOARD_TAG, say = "take" },
    },
    [15] = light(1, 300, 320),
    [16] = light(2, 400, 401),
    [17] = light(3, 450, 460),
    [19] = tower_hint(1),
    [20] = tower_hint(2),
  },
  answers = { [11] = plate_answer(), [19] = tower_answer(1, "QuorAnswer19"), [20] = tower_answer(2, "QuorAnswer20") },
}
