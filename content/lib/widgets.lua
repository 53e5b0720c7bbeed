-- The game's interface kit in maroon, cream and gold. Every widget takes the options of lib.canvas, children included.
local canvas = require "lib.canvas"
local tables = require "lib.tables"
local theme = require "lib.theme"

local merge = tables.merge

local widgets = {}

local FINGER = 72
local DISC_IN_PICTURE = 0.8
local PILL_HEIGHT = 2 * (theme.CORNERS.pill - theme.MARGIN)
local GROOVE = { fit = "sliced", border = { 12, 0 }, slice = 1 / 6 }

-- The options over their defaults, without the fields in `own`, and with `parts` behind the given children.
local function compose(defaults, options, own, parts)
  local fields = merge(defaults, options)
  for _, name in ipairs(own) do fields[name] = nil end
  return merge(fields, tables.join(parts, options))
end

local function sliced(picture, corner)
  return { picture = picture, fit = "sliced", border = corner, slice = corner / (2 * corner + theme.MIDDLE) }
end

-- A stretched picture behind a node's children. Its shadow falls outside the node.
local function framed(picture, kind)
  return function(options)
    local look = { name = "Frame", inset = -theme.MARGIN, color = options.color }
    local frame = canvas.image(merge(sliced(picture, theme.CORNERS[kind]), look))
    return canvas.group(compose({}, options, { "color" }, { frame }))
  end
end

widgets.panel = framed("ui/panel", "panel") -- The maroon bar.
widgets.sheet = framed("ui/sheet", "sheet") -- A card of parchment.
widgets.rounded = framed("ui/rounded", "sheet") -- A plain fill in its `color`.
widgets.outline = framed("ui/outline", "sheet") -- A line in its `color`.

local function image(defaults)
  return function(options) return canvas.image(merge(defaults, options)) end
end

widgets.backdrop = image { name = "Backdrop", color = theme.veil, takesTaps = true } -- Dims and blocks all behind it.
widgets.cell = image { name = "Cell", picture = "ui/cell", size = 96 }
widgets.divider = image { name = "Divider", picture = "ui/divider", size = { 400, 24 } }
widgets.padlock = image { picture = "ui/lock", size = 92 } -- Opened, it is "ui/unlock".
widgets.marker = image { name = "Marker", picture = "ui/unchecked", size = 44 } -- Or "ui/checked".
widgets.guide_mark = image { picture = "ui/guide_mark", size = 48 }
widgets.hand = image { name = "Hand", picture = "ui/hand", size = 200 } -- Points at its middle. Or "ui/hand_tap".
widgets.arrow = image { name = "Arrow", picture = "ui/arrow", size = { 100, 80 } } -- Points right.

-- One of the buttons' icons alone, in any `color`.
function widgets.icon(options)
  local defaults = { name = "Icon", picture = "ui/icon_" .. options.icon, size = 44, color = theme.cream }
  return canvas.image(compose(defaults, options, { "icon" }, {}))
end

-- Round what it covers, or of its `size`.
function widgets.hint_ring(options)
  local covering = (options.cover or options.box) and { square = true, padding = 22, minSize = 110 }
  return canvas.image(merge({ name = "Ring", picture = "ui/ring" }, covering or { size = 130 }, options))
end

-- Dark text, for parchment.
function widgets.label(options) return canvas.text(merge({ color = theme.ink, fontSize = 28 }, options)) end

-- Light text, for maroon or for the room.
function widgets.light_label(options)
  local look = { color = theme.cream, fontSize = 28, bold = true, outline = 2, outlineColor = theme.dark, shadow = 2 }
  return canvas.text(merge(look, options))
end

-- A line or two of `phrase` or `text` on a card.
function widgets.caption(options)
  local text = widgets.label { phrase = options.phrase, text = options.text, inset = { 22, 8 }, bold = true }
  return widgets.sheet(compose({ name = "Caption", size = { 560, 92 } }, options, { "phrase", "text" }, { text }))
end

-- A disc of diameter `size` with an `icon` (see art/ui/buttons.lua). `image` names the child that shows it; a path
-- ("RightImageObj/Image") puts that child in a group.
function widgets.round_button(options)
  local diameter = options.size or 74
  local group, name = (options.image or "Image"):match("^(.-)/?([^/]+)$")
  local face = canvas.image { name = name, picture = "ui/button_" .. options.icon, size = diameter / DISC_IN_PICTURE }
  if group ~= "" then face = canvas.group { name = group, face } end
  local fields = compose({}, options, { "icon", "image" }, { face })
  fields.size = math.max(FINGER, diameter + 12)
  return canvas.button(fields)
end

-- A pill, in the `style` "maroon", "teal" or "cream", that fills its parent.
local function pill(name, height, style, children)
  local scale = height / PILL_HEIGHT
  local shape = { name = name, border = { theme.CORNERS.pill * scale, 0 }, inset = -theme.MARGIN * scale }
  return canvas.image(merge(sliced("ui/pill_" .. (style or "maroon"), theme.CORNERS.pill), shape, children))
end

local function pill_text(options, height)
  local indent = options.icon and height * 0.6 or 0
  local label = options.style == "cream" and widgets.label or widgets.light_label
  return label {
    phrase = options.phrase, text = options.text, language = options.language, bold = true, outline = 0,
    fontSize = options.fontSize or height * 0.42, lineSpacing = 1.1,
    inset = { height * 0.48 + indent / 2, height * 0.25 }, pos = { indent / 2, 0 },
  }
end

-- A wide button with a `phrase` or `text`, and perhaps an `icon`, `style` and `fontSize`. `image` names the child
-- that shows it all.
function widgets.text_button(options)
  local size = options.size or { 400, 76 }
  local height = size[2]
  local icon = options.icon and widgets.icon {
    icon = options.icon, anchor = "left", pos = { height * 0.76, 0 }, size = height * 0.6,
    color = options.style == "cream" and theme.maroon or theme.lamp,
  }
  local face = pill(options.image or "Image", height, options.style, { pill_text(options, height), icon })
  local own = { "phrase", "text", "language", "icon", "image", "style", "fontSize" }
  return canvas.button(compose({ size = size }, options, own, { face }))
end

function widgets.ok_button(options)
  local defaults = { name = "OKButton", text = "OK", size = { 170, 78 }, style = "teal", fontSize = 36 }
  return widgets.text_button(merge(defaults, options))
end

-- Framed parchment under a winged sun; what it holds should keep 45 units from its edges. A `title` (a phrase) takes
-- the top 125 units.
function widgets.board(options)
  local function at_top(y, fields) return merge({ anchor = "top", pos = { 0, -y } }, fields) end
  local size = options.size or { 580, 760 }
  local parts = {
    canvas.image(merge(sliced("ui/board", theme.CORNERS.board), { name = "Frame", inset = -theme.MARGIN })),
    canvas.image(at_top(10, { name = "Crest", picture = "ui/crest", size = { 280, 84 } })),
  }
  if options.title then
    local title = { name = "Title", phrase = options.title, size = { size[1] - 150, 56 }, color = theme.maroon }
    parts[3] = widgets.label(at_top(76, merge(title, { fontSize = 38, bold = true, typeface = "serif" })))
    parts[4] = widgets.divider(at_top(114, { size = { size[1] - 160, 24 } }))
  end
  return canvas.group(compose({ name = "Board", size = size }, options, { "title" }, parts))
end

-- The fill is never shorter than its two round ends.
local function groove(handle)
  local fill = canvas.image(merge(GROOVE, { name = "Fill", picture = "ui/fill", stretch = "both", size = { 24, 0 } }))
  local track = canvas.image(merge(GROOVE, { name = "Groove", picture = "ui/track", inset = { -12, 0 } }))
  return canvas.group { name = "Track", stretch = "x", size = { -56, 24 }, track, fill, handle }
end

-- Sends `onChange` to its `target`.
function widgets.slider(options)
  local defaults = { size = { 420, FINGER }, fill = "Track/Fill", handle = "Track/Handle" }
  local handle = canvas.image { name = "Handle", picture = "ui/handle", size = 64 }
  return canvas.slider(compose(defaults, options, {}, { groove(handle) }))
end

-- A slider that only shows its value.
function widgets.progress(options)
  local defaults = { size = { 460, 24 }, fill = "Track/Fill", takesTaps = false }
  return canvas.slider(compose(defaults, options, {}, { groove() }))
end

return widgets
