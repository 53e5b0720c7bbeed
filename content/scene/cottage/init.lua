-- The magician's cottage.
local C = require "lib.component"
local door = require "scene.cottage.door"
local kitchen = require "scene.cottage.kitchen"
local oven = require "scene.cottage.oven"
local parlour = require "scene.cottage.parlour"
local parts = require "scene.cottage.parts"
local plan = require "scene.cottage.plan"
local rack = require "scene.cottage.rack"
local safe = require "scene.cottage.safe"
local tables = require "lib.tables"

local function outside_through(opening) return tables.merge(opening, { area = "outside" }) end
local function scenery(name, parts) return { name = name, C.Renderer { fixed = true }, parts } end

-- Its box stops short of the door and the window, which stand in the evening's light.
local area = {
  name = "cottage",
  C.Area {
    center = { -23.1, plan.FLOOR + 2.6, 18.1 }, size = { 13.4, 6, 10.2 }, sky = "#8C84A0", ground = "#987868",
    key = "#FFE4C0", sees = { outside_through(plan.DOORWAY), outside_through(plan.WINDOW_BAY) },
  },
}

return {
  objects = tables.join({
    area, (require "scene.cottage.exterior"),
    {
      name = "Cottage", scenery("Shell", (require "scene.cottage.shell")), scenery("Table", parlour.middle),
      scenery("North", parlour.north), scenery("East", { parlour.east, parlour.south, safe.stool }),
      scenery("Kitchen", { kitchen.scenery, oven.scenery }), parlour.lanterns,
    },
    rack.chart, safe.hanging, safe.pot, oven.cheese, parlour.rod_table, parlour.pancake,
  }, door.window),
  gimmicks = {
    {
      name = "ShikakeMahoBeya", door.leaf, rack.node,
      C.QuorShikakeMahoBeya {
        m_KeyCoverObj = "quor_maho_door/KeyCover", m_DoorObj = "quor_maho_door",
        m_RackHirakiLObj = "Rack/Left/Door", m_RackHirakiRObj = "Rack/Right/Door",
      },
    },
    { name = "ShikakeKinko", C.ShikakeHiraki {}, safe.node }, safe.drapes,
    kitchen.gimmick, oven.gimmick,
  },
  room = {
    m_MahoMadoLObj = "MahoMadoL", m_MahoMadoRObj = "MahoMadoR", m_RodTableObj = "RodTable",
    m_HotcakeTableObj = "HotcakeTable",
  },
  takeables = { [17] = parts.EGGS, [18] = parts.MILK, [24] = "Pot24", [28] = parts.TRAY_COIN, [29] = "Cheese" },
}
