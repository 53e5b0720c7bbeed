-- The inventory: its bar, the cells that stand in it, and the controller with the camera of the zoom boards.
local C = require "lib.component"
local canvas = require "lib.canvas"
local items = require "models.items"
local layers = require "lib.layers"
local tables = require "lib.tables"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local CELL, PITCH = 95, 100
local SOCKETS = 8
local FIRST_RING_COIN = 34
local ARROW_SCROLL = 3 * PITCH
local STRIP_SCALE = 0.94 -- Leaves room for an arrow at either end of the cells.

-- The picture comes after the frame, which spins behind it.
local function cell(class, settings, look, ...)
  return canvas.button {
    name = "ItemCell", tag = "ItemCell", size = { PITCH, 110 }, onTap = "OnItemButton",
    C[class]({ m_FrameWakuImageOnColor = theme.glow }, settings),
    widgets.cell { size = CELL },
    canvas.group {
      name = "FrameImage", size = CELL, active = false,
      canvas.image { name = "FrameWakuImage", picture = "ui/inventory/halo", size = CELL + 8 },
    },
    canvas.image(tables.merge({ name = "ItemImage", fit = "keep_aspect" }, look)),
    ...
  }
end

local function crystal_cell()
  local badge = canvas.image {
    name = "CircleImage", picture = "ui/badge", size = 42, pos = { 29, -30 },
    widgets.label { name = "Count", text = "0", bold = true, fontSize = 25, wraps = false, color = theme.maroon },
  }
  local settings = { m_CrystalCountText = "CircleImage/Count", m_CircleImageObj = "CircleImage" }
  return cell("QuorItemCellCrystal", settings, { size = CELL }, badge)
end

local function coin_cell(index)
  local number = FIRST_RING_COIN + index
  local ring = canvas.image(tables.merge({ name = "ItemImageNaka", size = 0 }, items.ring_look(number)))
  local settings = { m_ItemNo = number, m_ShikakeCoinIndex = index, m_ItemImageNakaObj = "ItemImageNaka" }
  return cell("QuorItemCellShikakeCoin", settings, items.look(number), ring)
end

-- What shows where no item is yet: a sunken well with a glyph cut into it, too faint to be taken for an item. The
-- cells cover them one by one.
local function socket(index)
  return canvas.group {
    name = "Socket", size = { PITCH, 110 },
    widgets.cell {
      picture = "ui/socket", size = CELL,
      canvas.image { picture = "ui/inventory/socket" .. index, size = 66, alpha = 0.55 },
    },
  }
end

local function arrow(name, icon, direction)
  return canvas.button {
    name = name, size = { 64, 110 }, alpha = 1, onTap = "OnArrowButton",
    C.ItemScrollArrow { m_ScrollView = "../../ScrollView", m_Distance = direction * ARROW_SCROLL },
    canvas.image { picture = "ui/button_" .. icon, size = 50, pos = { -direction * 14, 0 } },
  }
end

-- The game layer sets it at y = -428 on the tallest band. From this anchor, that too is just above the lower edge.
local bar = canvas.group {
  name = "ItemObj", anchor = { 0.5, 0.388 }, pos = { 0, -365 }, stretch = "x", size = { 0, 132 },
  canvas.image { name = "ItemFrameBG", inset = 8, takesTaps = true },
  widgets.panel { name = "Panel", inset = { 4, 0 } },
  canvas.scroll {
    name = "ScrollView", size = { 600, 110 }, scale = STRIP_SCALE,
    canvas.row(tables.merge({ name = "Sockets" }, tables.times(SOCKETS, socket))),
    canvas.row {},
  },
  canvas.group { name = "ArrowObj", active = false, arrow("Robj", "right", 1), arrow("Lobj", "left", -1) },
}

-- Far below the tower, where no area's light reaches.
local controller = {
  name = "ItemController", tag = "ItemController", pos = { 0, -500, 0 },
  C.AudioSource { clip = "get_item" },
  C.ItemController {
    m_ItemTemplate = items.models, m_ItemImageSprite = items.pictures, m_StudioOrvaneLogoMarkSprite = "ui/maker_mark",
    m_ItemCellTemplate = "Cell/Item", m_ItemCellCrystalTemplate = "Cell/Crystal",
    m_ItemCellShikakeCoin1Template = "Cell/Coin1", m_ItemCellShikakeCoin2Template = "Cell/Coin2",
    m_ItemCellShikakeCoin3Template = "Cell/Coin3",
    m_ItemFrameBGColor = theme.maroon, m_ItemFrameBGSecondColor = theme.dark,
  },
  {
    name = "ItemCameraGrp", layer = layers.ITEMS, active = false,
    {
      name = "ItemCamera", pos = { 0, -0.1, -8 }, C.AspectCamera {},
      C.Camera { fieldOfView = 30, nearClip = 3, farClip = 14, depth = layers.ORDER.item, layers = 1 << layers.ITEMS },
    },
    { name = "itemObj" },
  },
}

return {
  bar = bar,
  controller = controller,
  templates = {
    ["Cell/Item"] = cell("ItemCell", {}, { size = CELL }),
    ["Cell/Crystal"] = crystal_cell(),
    ["Cell/Coin1"] = coin_cell(0),
    ["Cell/Coin2"] = coin_cell(1),
    ["Cell/Coin3"] = coin_cell(2),
  },
}
