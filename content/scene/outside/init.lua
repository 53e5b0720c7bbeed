-- The world outside, on a starry evening.
local C = require "lib.component"
local bridge = require "scene.outside.bridge"
local cottage = require "scene.cottage.plan"
local hall = require "scene.floor4.hall"
local tables = require "lib.tables"
local tower = require "scene.outside.tower"

local area = {
  name = "outside",
  C.Area {
    center = { 0, 40, 0 }, size = { 600, 200, 600 },
    sky = "#7478B8", ground = "#7C6478", key = "#FFD8B0", keyStrength = 1, keyYaw = 128, keyElevation = 30,
    keyBeyondPool = 0.8, haze = "#8C6494", hazeDistance = 420,
    sees = {
      tables.merge(hall.BRIDGE_SIGHT, { area = "floor4" }), tables.merge(cottage.DOORWAY, { area = "cottage" }),
    },
  },
  C.Sky { glowYaw = 105, moonYaw = 72, moonElevation = 13, moonSize = 8 },
}

return { objects = { area, tower.node, bridge.node, (require "scene.outside.desert") } }
