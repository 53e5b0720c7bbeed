-- 2F, the games room.
local C = require "lib.component"
local cats = require "scene.cats"
local dice = require "scene.floor2.dice_table"
local furnishings = require "scene.floor2.furnishings"
local hall = require "scene.floor2.hall"
local tables = require "lib.tables"

return {
  objects = tables.join({ hall.area, hall.scenery, dice.table }, furnishings.objects),
  gimmicks = {
    dice.gimmick, cats.gimmick,
    {
      name = "Shikake2F", tag = "Shikake2F", furnishings.letter_box, furnishings.rope,
      C.QuorShikake2F {
        m_ShikakeBoxFutaObj = "LetterBox/Hinge/Lid", m_SetItemRopeObj = "Rope",
        m_CharaNezumiBluePrefab = "Chara/NezumiBlue",
      },
    },
    { name = "ShikakeIceWall", furnishings.ice, C.QuorShikakeIceWall { m_2FIceWallObj = "IceWall2F" } },
    {
      name = "ShikakeCrystal", furnishings.crack,
      C.QuorShikakeCrystal { m_2FWallHibiObj = "Crack2F", m_2FWallAnaObj = "Plug2F" },
    },
  },
  takeables = {
    [5] = "ShikakeObj/Shikake2F/LetterBox/Crystal5", [6] = "Crystal6", [11] = "DiceTable/Book", [21] = "Pot21",
    [35] = "Cupboard2F/Coin35",
  },
}
