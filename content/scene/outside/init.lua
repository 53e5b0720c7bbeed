-- The world outside, on a starry evening.
local C = require "lib.component"
local bridge = require "scene.outside.bridge"
local cottage = require "scene.cottage.plan"
local frost = require "scene.outside.frost"
local hall = require "scene.floor4.hall"
local tables = require "lib.tables"
local tower = require "scene.outside.tower"

local area = {
  name = "outside",
  C.Area {
    center = { 0, 40, 0 }, size = { 600, 200, 600 },
    sky = "#7478B8", ground = "#886C78", key = "#FFDCB0", keyStrength = 1.3, keyYaw = 128, keyElevation = 30,
    keyBeyondPool = 1, haze = "#A87098", hazeDistance = 800,
    sees = {
      tables.merge(hall.BRIDGE_SIGHT, { area = "floor4" }), tables.merge(cottage.DOORWAY, { area = "cottage" }),
    },
  },
  C.Sky { glowYaw = 105, moonYaw = 70, moonElevation = 11.5, moonSize = 8 },
}

return { objects = { area, tower.node, frost.rime, bridge.node, (require "scene.outside.desert") } }
