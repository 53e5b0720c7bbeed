-- The world outside, on a starry evening.
local C = require "lib.component"
local bridge = require "scene.outside.bridge"
local cottage = require "scene.cottage.plan"
local evening = require "scene.outside.evening"
local frost = require "scene.outside.frost"
local hall = require "scene.floor4.hall"
local tables = require "lib.tables"
local terrace = require "scene.roof.terrace"
local tower = require "scene.outside.tower"

local function nearby(name, sight) return tables.merge({ within = 45 }, sight, { area = name }) end

local area = {
  name = "outside",
  C.Area(evening, {
    center = { 0, 40, 0 }, size = { 600, 200, 600 },
    sees = {
      nearby("floor4", hall.BRIDGE_SIGHT), nearby("cottage", cottage.DOORWAY),
      nearby("roof", terrace.SIGHTS[1]), nearby("roof", terrace.SIGHTS[2]),
    },
  }),
  C.Sky { glowYaw = 105, moonYaw = 70, moonElevation = 11.5, moonSize = 7 },
}

return { objects = { area, tower.node, frost.rime, bridge.node, (require "scene.outside.desert") } }
