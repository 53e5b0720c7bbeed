-- The five how-to-play pages, and the board that explains swiping.
local C = require "lib.component"
local canvas = require "lib.canvas"
local parts = require "ui.parts"
local tables = require "lib.tables"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local PAGE_COUNT = 5
local BUTTON_HEIGHT = -340
-- The little screen on which the demonstrations play, and its bar of six cells.
local SCREEN = { size = { 440, 350 }, pos = { 0, -100 } }
local BAR_HEIGHT, CELL_PITCH = -232, 64
local DOOR = { size = { 150, 190 }, pos = { 0, -62 } }
-- From the places that the pages move the hand to, to its fingertip.
local FINGERTIP = { -6, 38 }

local function picture(name, file, place)
  return canvas.image(tables.merge(place, { name = name, picture = "ui/lesson/" .. file }))
end

local function in_cell(cell, size) return { size = size, pos = { (cell - 3.5) * CELL_PITCH, BAR_HEIGHT } } end

local function selection(name, cell)
  return canvas.image(tables.merge(in_cell(cell, 66), { name = name, picture = "ui/cell_frame", color = theme.glow }))
end

-- The room with its bar, which holds `items` by cell. Only the pages about the room have its door, so that the pages
-- about items do not look, before their finger moves, like the page before.
local function little_screen(items, door)
  return {
    picture("Room", "room", SCREEN),
    door and picture("Door", "door", DOOR),
    widgets.panel { name = "Bar", size = { 412, 76 }, pos = { 0, BAR_HEIGHT } },
    tables.times(6, function(cell)
      local item = items[cell] and picture("Item", items[cell], in_cell(cell, 52))
      return { widgets.cell(in_cell(cell, 60)), item }
    end),
  }
end

local function hand()
  return canvas.group { name = "Finger", size = 0, widgets.hand { size = 150, pos = FINGERTIP } }
end

local function enlarged(contents)
  return widgets.sheet(tables.merge(contents, { name = "ScaleUp", size = 220, pos = { 0, -62 } }))
end

local function page(number, settings, contents)
  local class = "HowToPlayPage" .. number
  return canvas.group {
    name = "Page" .. number, active = number == 1, C[class](settings, { m_PageMarkObj = "PageMark" }),
    canvas.image {
      name = "PageMark", picture = "ui/button_blank", size = 100, pos = { -266, 400 },
      widgets.light_label { text = number .. "/" .. PAGE_COUNT, fontSize = 25, outline = 0, inset = 18 },
    },
    canvas.group {
      name = "LocalizeObj",
      widgets.label { phrase = "how_to_play." .. number, bold = true, size = { 500, 190 }, pivot = { 0.5, 0.33 } },
    },
    contents,
  }
end

local function feature(icon, phrase, y)
  return {
    canvas.image { picture = "ui/button_" .. icon, size = 110, pos = { -190, y } },
    widgets.label { phrase = phrase, fontSize = 26, align = "left", size = { 360, 110 }, pos = { 60, y } },
  }
end

local function arrow(side, x)
  return parts.round_button { name = side .. "Button", icon = side:lower(), pos = { x, BUTTON_HEIGHT } }
end

local how_to_play = parts.board {
  size = { 600, 774 }, pos = { 0, 43 }, title = "menu.how_to_play",
  C.HowToPlayBoard {
    m_Page1Obj = "Page1", m_Page2Obj = "Page2", m_Page3Obj = "Page3", m_Page4Obj = "Page4", m_Page5Obj = "Page5",
    m_LeftButtonObj = "LeftButton", m_RightButtonObj = "RightButton", m_CloseButtonObj = "CloseButton",
    m_LeftButtonImageObj = "LeftButton/Image", m_RightButtonImageObj = "RightButton/Image",
    m_CloseImageObj = "CloseButton/CloseImage",
  },
  page(1, parts.blinking("HowToPlayPage1", "Hand"), {
    little_screen({}, true), widgets.hand { size = 170, pos = { 146, -128 } },
  }),
  page(2, { m_TapImageObj = "Finger", m_SelectImageObj = "Select", m_DoorObj = "Door", m_OpenDoorObj = "OpenDoor" }, {
    little_screen({ [3] = "key" }, true), picture("OpenDoor", "open_door", DOOR), selection("Select", 3), hand(),
  }),
  page(3, { m_TapImageObj = "Finger", m_SelectImageObj = "Select", m_ScaleUpObj = "ScaleUp" }, {
    little_screen { [3] = "key" }, selection("Select", 3), enlarged { picture("Key", "key", { inset = 16 }) }, hand(),
  }),
  page(4, {
    m_TapImageObj = "Finger", m_SelectImage1Obj = "Select1", m_SelectImage2Obj = "Select2", m_ScaleUpObj = "ScaleUp",
    m_ScaleUpItemImageObj = "ScaleUp/Part", m_ScaleUpJoinItemImageObj = "ScaleUp/Whole",
  }, {
    little_screen { [2] = "key_shaft", [3] = "key_bow" }, selection("Select1", 2), selection("Select2", 3),
    enlarged { picture("Part", "key_shaft", { inset = 16 }), picture("Whole", "key", { inset = 16 }) }, hand(),
  }),
  page(5, {}, {
    widgets.divider { pos = { 0, 70 } },
    feature("hint", "how_to_play.hint", -25), feature("camera", "how_to_play.album", -165),
  }),
  arrow("Left", -200), arrow("Right", 200), parts.close_button(BUTTON_HEIGHT),
}

local swipe = parts.board {
  size = { 560, 560 }, title = "swipe.title", C.SwipeSetumeiBoard {},
  widgets.label { phrase = "swipe.text", size = { 450, 120 }, pos = { 0, 80 } },
  widgets.progress { value = 0.5, size = { 420, 24 }, pos = { 0, -60 } },
  widgets.arrow { name = "Left", rot = 180, pos = { -110, -60 } },
  widgets.arrow { name = "Right", pos = { 110, -60 } },
  canvas.image { name = "Knob", picture = "ui/handle", size = 92, pos = { 0, -60 } },
  widgets.hand { pos = { 0, -60 }, parts.blinking("HintTapImage", ".") },
  parts.close_button(-276),
}

return { templates = { ["Board/HowToPlay"] = how_to_play, ["Board/Swipe"] = swipe } }
