-- The layer over the room during play, as it stands on the 9:16 band.
local C = require "lib.component"
local canvas = require "lib.canvas"
local inventory = require "ui.inventory"
local parts = require "ui.parts"
local widgets = require "lib.widgets"

local MENU_HEIGHT = 418
local CINEMA_BAND = 118

local function padlock(name, y, anchor)
  return canvas.group {
    name = name, active = false, size = 92, pos = { 0, y }, anchor = anchor,
    C.LockImageObj { m_LockSprite = "ui/lock", m_UnLockSprite = "ui/unlock" },
    C.AudioSource { clip = "padlock_open" },
    widgets.padlock {},
  }
end

-- Below their group, so that they keep clear of the puzzles on every band.
local function move_button(side, icon, x)
  return parts.round_button { name = side .. "Button", icon = icon, size = 66, pos = { x, -52 }, target = "@PanelWall" }
end

local function own_button(class, icon, x, y)
  return widgets.round_button { name = class, icon = icon, pos = { x, y }, onTap = "On" .. class, C[class] {} }
end

-- A dark bar with a thread of gold along its inner edge.
local function cinema_band(side, inner_side)
  return canvas.image {
    name = side == "top" and "Upper" or "Lower", color = "#140A0C", anchor = side, pivot = side,
    stretch = "x", size = { 0, CINEMA_BAND },
    parts.thread(inner_side, 0),
  }
end

return canvas.group {
  name = "GameUIObj", active = false, C.GameUIObj {},
  canvas.canvas {
    name = "GameUIMoveButtonCanvas",
    canvas.group {
      name = "MoveButtonObj", pos = { 0, -320 },
      move_button("Left", "left", -272), move_button("Right", "right", 272), move_button("Back", "down", 0),
    },
  },
  canvas.canvas { name = "GameUIItemCanvas", inventory.bar },
  canvas.canvas {
    name = "GameUICinemaCanvas", active = false, cinema_band("top", "bottom"), cinema_band("bottom", "top"),
  },
  canvas.canvas {
    name = "GameUICanvas",
    canvas.group {
      name = "MenuObj", pos = { 0, MENU_HEIGHT },
      own_button("MenuButton", "menu", -260, 0),
      own_button("HintButton", "hint", 160, 0),
      padlock("LockImageObj", 91),
      parts.floor_sign { tag = "FloorGuide", active = false, C.QuorFloorImage {} },
    },
  },
  canvas.canvas {
    name = "GameScreenShotCanvas", C.GameScreenShotCanvas {},
    own_button("ScreenShotButton", "camera", 260, MENU_HEIGHT),
  },
  canvas.canvas { name = "GameUILockImageCanvas", padlock("CinemaLockImageObj", -CINEMA_BAND / 2, "top") },
}
