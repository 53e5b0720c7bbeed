-- 3F, the library.
local C = require "lib.component"
local furnishings = require "scene.floor3.furnishings"
local hall = require "scene.floor3.hall"
local plate = require "scene.floor3.color_plate"
local tables = require "lib.tables"
local towers = require "scene.floor3.twin_towers"

return {
  objects = tables.join({ hall.area, hall.scenery }, furnishings.objects),
  gimmicks = {
    towers.gimmick, plate.gimmick,
    { name = "ShikakeIceWall", furnishings.ice, C.QuorShikakeIceWall { m_3FIceWallObj = "IceWall3F" } },
    {
      name = "ShikakeCrystal", furnishings.crack,
      C.QuorShikakeCrystal {
        m_3FWallHibiObj = "Crack3F", m_3FWallAnaObj = "Plug3F", m_EffBreakWallPrefab = "Effect/BreakWall",
      },
    },
  },
  takeables = { [2] = plate.CRYSTAL_PATH, [3] = "Crystal3", [34] = "Cupboard3F/Coin34" },
}
