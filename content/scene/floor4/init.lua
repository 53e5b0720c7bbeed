-- 4F, the entrance hall.
local C = require "lib.component"
local chest = require "scene.floor4.pot_chest"
local door = require "scene.floor4.lift_door"
local furnishings = require "scene.floor4.furnishings"
local hall = require "scene.floor4.hall"
local tables = require "lib.tables"

-- The gimmick raises its door to this local height, so it stands where that clears the doorway.
local OPEN_DOOR_HEIGHT = 32.2
local RAISED = door.RISEN - OPEN_DOOR_HEIGHT

local mechanisms = {
  name = "Shikake4F", pos = { 0, RAISED, 0 },
  C.QuorShikake4F {
    m_TobiraObj = "quor_4f_tobira", m_TobiraScarabObj = "quor_4f_tobira/Scarab",
    m_TakarabakoFutaObj = "Chest/Hinge/Lid",
    m_ButtonGrpObj = "quor_4f_shikake_tsubo_buttonGrp", m_ButtonKoObj = "quor_4f_shikake_tsubo_button",
  },
  { pos = { 0, -RAISED, 0 }, door.node, chest.node },
}

return {
  objects = tables.join({ hall.area, hall.scenery }, furnishings.objects),
  gimmicks = {
    mechanisms,
    {
      name = "ShikakeHibachi",
      C.QuorShikakeHibachi {
        m_EffHibachiFirePrefab = "Effect/HibachiFire", m_SetItemCrystalPrefab = "Prop/SetItemCrystal",
      },
    },
    {
      name = "ShikakeIceWall", furnishings.ice,
      C.QuorShikakeIceWall { m_4FIceWallObj = "IceWall4F", m_EffTokeruIceWallPrefab = "Effect/TokeruIceWall" },
    },
  },
  room = { m_Tsubo2Obj = "Pot20", m_RakugakiObj = "Graffiti" },
  takeables = { [1] = "Cabinet/Drawer1/Crystal1", [20] = "Pot20", [26] = "ShikakeObj/Shikake4F/Chest/Glasses" },
}
