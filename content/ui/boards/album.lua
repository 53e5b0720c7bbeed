-- The album, for each shape of screen. All that stays in sight during a capture lies outside the captured band.
local C = require "lib.component"
local canvas = require "lib.canvas"
local parts = require "ui.parts"
local tables = require "lib.tables"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local TRAY = "#2A1214"

-- Spans the screen's width between two fractions of its height, less a margin.
local function between(bottom, top, margin, node)
  local size = margin and { -2 * margin[1], -2 * margin[2] }
  node[1] = C.RectTransform { anchorMin = { 0, bottom }, anchorMax = { 1, top }, size = size }
  return node
end

-- The four corners of a viewfinder.
local function viewfinder()
  local function corner(side, turn)
    return canvas.image { picture = "ui/finder_corner", size = 72, anchor = side, pivot = "top_left", rot = turn }
  end
  return canvas.group {
    name = "PhotoFrameWakuImage",
    corner("top_left", 0), corner("bottom_left", 90), corner("bottom_right", 180), corner("top_right", 270),
  }
end

-- `bottom` and `top` bound the band, in fractions of the screen's height; `thumbnail` is the size of a slot.
local function album(bottom, top, thumbnail)
  local under_band = { 0.5, bottom }
  local shape = thumbnail[2] / thumbnail[1]
  local function button(name, icon, size, x)
    return parts.round_button {
      name = name, icon = icon, size = size, anchor = under_band, pos = { x, -70 },
    }
  end
  local function slot(number)
    local name = "ThumbnailButton" .. number
    return parts.button {
      name = name, size = thumbnail, anchor = under_band, pos = { (number - 2.5) * (thumbnail[1] + 20), -222 },
      color = theme.dark,
      widgets.icon { name = "CameraImage", icon = "camera", size = 64, color = "#B0786C" },
      canvas.image { name = "ThumbnailImage", picture = "ui/no_picture" },
      canvas.image {
        name = "FrameImage", picture = "ui/cell_frame", fit = "sliced", border = 24, slice = 0.25, inset = -5,
      },
    }
  end
  return canvas.group {
    C.NoteBoard {}, C.AudioSource { clip = "shutter" },
    canvas.image { name = "Blocker", color = "#00000000", takesTaps = true },
    between(top, 1, nil, canvas.image {
      name = "Above", color = TRAY,
      parts.thread("bottom", 4),
      canvas.image { name = "Crest", picture = "ui/crest", size = { 240, 72 } },
    }),
    between(0, bottom, nil, canvas.image { name = "Tray", color = TRAY, parts.thread("top", 4) }),
    between(bottom, top, { 14, 14 }, viewfinder()),
    between(bottom, top, nil, canvas.image {
      name = "PhotoFrameImage", color = theme.dark, widgets.sheet { inset = { 22, 38 * shape - 16 } },
    }),
    between(bottom, top, { 38, 38 * shape }, canvas.image {
      name = "CaptureImage", picture = "ui/no_picture", fit = "keep_aspect",
    }),
    button("ReturnButton", "back", 74, -230),
    button("CaptureButton", "camera", 100, 0),
    button("DeleteButton", "trash", 74, 230),
    tables.times(4, slot),
    canvas.image { name = "FlashImage" },
  }
end

return {
  templates = {
    ["Board/Album"] = album(0.3, 0.909, { 130, 141 }),
    ["Board/Album34"] = album(0.29, 0.9, { 164, 138 }),
    ["Board/Album919"] = album(0.28, 0.84, { 130, 152 }),
    ["Board/Album23"] = album(0.29, 0.9, { 154, 141 }),
  },
}
