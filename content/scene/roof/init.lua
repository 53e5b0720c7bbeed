-- The roof, and the stairs that lead to it.
local C = require "lib.component"
local evening = require "scene.outside.evening"
local garden = require "scene.roof.garden"
local pedestal = require "scene.roof.pedestal"
local tables = require "lib.tables"
local terrace = require "scene.roof.terrace"
local tower = require "scene.outside.tower"

-- What lies within the parapet is an area of its own, so that it is not drawn from afar.
local area = {
  name = "roof",
  C.Area(evening, { center = { 0, tower.ROOF + 3, 0 }, size = { 20, 7, 20 }, sees = { { area = "outside" } } }),
}

return {
  objects = tables.join({ area, terrace.node, (require "scene.roof.ice_stairs") }, garden.objects),
  gimmicks = { pedestal.gimmick },
  room = { m_IceKaidanObj = "IceStairs" },
  takeables = { [31] = "Scroll" },
}
