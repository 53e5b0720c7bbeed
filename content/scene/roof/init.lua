-- The roof, and the stairs that lead to it.
local garden = require "scene.roof.garden"
local pedestal = require "scene.roof.pedestal"
local tables = require "lib.tables"

return {
  objects = tables.join({ (require "scene.roof.terrace"), (require "scene.roof.ice_stairs") }, garden.objects),
  gimmicks = { pedestal.gimmick },
  room = { m_IceKaidanObj = "IceStairs" },
  takeables = { [31] = "Scroll" },
}
