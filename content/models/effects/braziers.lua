-- What the braziers and the ice walls create while the tower thaws.
local C = require "lib.component"
local air = require "models.effects.air"
local flame = require "models.effects.flame"
local materials = require "lib.materials"
local shapes = require "lib.shapes"

-- It is created pitched by 90 degrees, three above the floor; the inner group stands it upright again.
local melting = air.mist {
  seconds = 3.2, area = { 1.6, 0.3, 1.8 },
  {
    rot = { -90, 0, 0 },
    air.smoke { seconds = 2.2, area = { 2.2, 1.6, 0.3 }, color = "#EAF6FF", pos = { 0, -1.2, 0 } },
    air.ice_sparkle { seconds = 2.6, area = { 2.4, 2.2, 0.4 }, pos = { 0, -0.8, 0 } },
    air.splash { seconds = 2.2, area = { 2.2, 0, 0.4 }, pos = { 0, -3, 0 } },
  },
}

local crystal = {
  shapes.crystal { radius = 0.17, height = 0.45, material = materials.glow("#FF7A3C", 1.6) },
  air.sparkles { area = { 0.25, 0.1, 0.25 } },
}

return {
  templates = {
    ["Effect/HibachiFire"] = { flame { size = 0.9 }, C.Light { strength = 6.5, flicker = 1, offset = { 0, 0.8, 0 } } },
    ["Effect/TokeruIceWall"] = melting,
    ["Prop/SetItemCrystal"] = crystal,
  },
}
