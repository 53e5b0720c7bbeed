-- 1F, the water hall.
local C = require "lib.component"
local boxes = require "scene.floor1.boxes"
local frieze = require "scene.floor1.frieze"
local hall = require "scene.floor1.hall"
local pool = require "scene.floor1.pool"
local stele = require "scene.floor1.stele"
local furniture = require "models.props.furniture"
local items = require "models.items"
local tables = require "lib.tables"

local POT, POT_PLINTH = 22, 0.55
local LETTER_BOX = "quor_1f_shikake_box/"

local pot = hall.storey.at(hall.POT[1], hall.POT[3], {
  furniture.plinth {
    name = "Pot22Plinth", scheme = hall.storey.scheme, size = { 0.9, POT_PLINTH, 0.9 }, C.Renderer { fixed = true },
  },
  { name = "Pot22", pos = { 0, POT_PLINTH, 0 }, items.model(POT) },
}, 75)

local mechanisms = {
  name = "Shikake1F",
  C.QuorShikake1F {
    m_ShikakeBoxFutaObj = LETTER_BOX .. "Hinge/Lid",
    m_ShikakeBoxSokoFutaObj = LETTER_BOX .. "quor_1f_shikake_box_soko_futa",
    m_TakarabakoFutaObj = "TreasureBox/Hinge/Lid", m_GetItemCrystalObj = "CrystalWell/Crystal",
    m_ShikakeLRButtonHirakiObj = "NicheDoor", m_SetItemPlateObj = "SetPlate",
    m_WaterLObj = "Water/Left", m_WaterRObj = "Water/Right",
    m_LeverObj = "LeverAxle/Lever", m_SetItemLeverObj = "LeverAxle/Lever/Handle",
  },
  boxes.parts, frieze.parts, pool.parts, stele.set_plate,
}

return {
  objects = tables.join({ hall.area, hall.scenery, pot }, boxes.objects, frieze.objects, pool.objects, stele.objects),
  gimmicks = {
    mechanisms, stele.sliding_plate,
    { name = "ShikakeIceWall", stele.ice, C.QuorShikakeIceWall { m_1FIceWallObj = "IceWall1F" } },
  },
  takeables = {
    [8] = hall.MECHANISMS .. LETTER_BOX .. "Crystal", [36] = hall.MECHANISMS .. LETTER_BOX .. "Coin",
    [12] = "PiercedPlate", [13] = hall.MECHANISMS .. "TreasureBox/Rope", [POT] = "Pot22",
  },
}
