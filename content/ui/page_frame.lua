-- What every hint and answer page set has round its marks: buttons, caption and page dots.
local C = require "lib.component"
local canvas = require "lib.canvas"
local tables = require "lib.tables"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local frame = {}

local BUTTON_HEIGHT = -378
local DOT_PITCH = 23

local function button(class, icon, image, on_tap, child)
  return widgets.round_button {
    name = class, icon = icon, image = image, pos = { 0, BUTTON_HEIGHT }, onTap = on_tap, C[class] {}, child,
  }
end

-- The set slides the child "Image" to and fro, so the disc stands apart from its arrow.
local right = canvas.button {
  name = "HintRightButton", size = 86, onTap = "OnRightButton", C.HintRightButton {},
  canvas.image {
    name = "RightImageObj", picture = "ui/button_blank", size = 92,
    widgets.icon { name = "Image", icon = "right", size = 50 },
  },
}
local left = button("HintLeftButton", "left", "LeftImageObj", "OnLeftButton")
local close = button("HintCloseButton", "close", "CloseImage", "OnCloseButton")
local answer = button("HintAnswerButton", "answer", "AnswerImageObj", "OnAnserButton",
  widgets.light_label { phrase = "hint.answer", fontSize = 24, outline = 3, size = { 132, 40 }, pos = { 0, 60 } })

frame.BUTTONS = { HintBase = { left, right, close, answer }, AnswerBase = { left, right, close } }

-- Shown in place of the room behind an item's close-up.
frame.BACKGROUND = canvas.image {
  name = "HintItemBG", active = false, color = theme.veil, widgets.board { size = { 560, 620 }, pos = { 0, 50 } },
}

function frame.caption(key)
  return key and widgets.caption { phrase = "caption." .. key, size = { 580, 88 }, pos = { 0, -484 } } or false
end

-- One dot for each page, lit up to the one shown.
function frame.progress(number, count)
  local function dot(page)
    return widgets.guide_mark {
      name = "Dot", size = page == number and 28 or 20, color = page <= number and theme.glow or "#9A7A72",
      pos = { (page - (count + 1) / 2) * DOT_PITCH, 0 },
    }
  end
  return count > 1 and canvas.image {
    name = "Progress", picture = "ui/track", fit = "sliced", border = { 14, 0 }, slice = 1 / 6,
    size = { count * DOT_PITCH + 22, 30 }, pos = { 0, 460 }, tables.times(count, dot),
  }
end

return frame
