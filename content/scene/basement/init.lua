-- The basement: a crypt, lit only by fire.
local C = require "lib.component"
local box = require "scene.basement.slide_box"
local flame = require "models.effects.flame"
local furniture = require "models.props.furniture"
local hall = require "scene.basement.hall"
local holder = require "scene.basement.torch_holder"
local items = require "models.items"
local tables = require "lib.tables"
local wall = require "scene.basement.south_wall"

local storey = hall.storey
local GIMMICK = "ShikakeObj/ShikakeB1F/"
local POT, POT_STAND = 23, 0.8

local mechanisms = {
  name = "ShikakeB1F", tag = "ShikakeB1F",
  C.QuorShikakeB1F {
    m_HatchObj = box.NAME .. "/Hatch", m_SlideObj = box.NAME .. "/Tray", m_WallGlassObj = "Glass",
    m_SetItemTaimatsuObj = "Torch", m_DialHintMarkObj = "Signs",
    m_EffTaimatsuFirePrefab = "Effect/TaimatsuFire", m_EffDialHintFirePrefab = "Effect/DialHintFire",
  },
  box.node, wall.parts, holder.torch,
}

-- An offering before the tomb.
local offering = storey.seen(hall.WEST, -1.2, 4.5, {
  {
    name = "PotStand", C.Renderer { fixed = true },
    furniture.plinth { scheme = storey.scheme, size = { 1, POT_STAND, 1 } },
  },
  { name = "Pot23", pos = { 0, POT_STAND, 0 }, items.model(POT) },
})

return {
  objects = tables.join({ hall.area, hall.scenery, holder.scenery, wall.scenery, offering }, box.objects),
  gimmicks = { mechanisms },
  takeables = { [16] = GIMMICK .. box.NAME .. "/Tray/Key", [POT] = "Pot23", [27] = GIMMICK .. "Console" },
  templates = {
    ["Effect/TaimatsuFire"] = { flame { size = 0.62 }, C.Light { strength = 5, flicker = 1, offset = { 0, 0.5, 0 } } },
    ["Effect/DialHintFire"] = { flame { size = 0.15 } },
  },
}
