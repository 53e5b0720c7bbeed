-- The hints of the bridge, the roof and the ending.
local cottage = require "scene.cottage.parts"
local hall = require "scene.floor4.hall"
local pages = require "lib.pages"
local pedestal = require "scene.roof.pedestal"

local frame, ring, tap = pages.frame, pages.ring, pages.tap
local PEDESTAL = "ShikakeObj/ShikakeDaiza/Pedestal"
local CALL = { { 280, tap(PEDESTAL), say = "tap" } }

local hints = {
  [114] = {
    { 100, tap { box = hall.BRIDGE_BOX }, say = "go" }, { 110, ring "Bridge/Mobile", say = "look" },
    { 111, frame "Bridge/Mobile", say = "clue", sees = 114 },
  },
  [91] = { { 120, tap(cottage.WINDOW), say = "go" }, { 273, say = "changed" } },
  [92] = { { 280, ring "PotRing", say = "look" }, { 290, say = "clue", sees = 92 } },
  [97] = { { 280, ring "Crate", say = "look" }, { 292, tap "Scroll", say = "take" } },
  [98] = { keep_camera = true, { pages.item(31), say = "inspect" }, { pages.close_up(31), say = "open" } },
  [109] = CALL,
  [0] = CALL,
}

for _, offering in ipairs(pedestal.OFFERINGS) do
  hints[offering.event] = {
    { 280, ring(PEDESTAL), say = "look" },
    { 285, pages.use(offering.item, { box = pedestal.box(offering) }), say = "use" },
  }
end

return pages.set { hints = hints }
