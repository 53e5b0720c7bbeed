-- What the layers and boards have in common.
local C = require "lib.component"
local canvas = require "lib.canvas"
local tables = require "lib.tables"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local parts = {}

-- Makes a kind of button whose name says what it sends: "SoundButton" sends "OnSoundButton" to its parent, or to its
-- `target`.
local function named(widget)
  return function(options) return widget(tables.merge({ target = "..", onTap = "On" .. options.name }, options)) end
end

parts.button = named(canvas.button)
parts.round_button = named(widgets.round_button)
parts.text_button = named(widgets.text_button)

-- A whole board: the veil, the framed parchment of `size` with its `title`, and then all that is listed.
function parts.board(options)
  local frame = widgets.board { size = options.size, title = options.title, pos = options.pos }
  return canvas.group(tables.join({ widgets.backdrop {}, frame }, options))
end

-- The cross on a board's lower edge, which lies at `y`.
function parts.close_button(y)
  return parts.round_button { name = "CloseButton", icon = "close", image = "CloseImage", pos = { 0, y } }
end

-- Darkens the top or the bottom of the view, so that the texts there can be read.
function parts.shade(side, height)
  return canvas.image {
    name = "Shade", picture = "ui/shade", anchor = side, pivot = "bottom", rot = side == "top" and 180 or 0,
    stretch = "x", size = { 0, height },
  }
end

-- A line of gold along one side of its parent, `inset` from it.
function parts.thread(side, inset)
  local y = side == "top" and -inset or inset
  return canvas.image { color = theme.gold, anchor = side, pos = { 0, y }, stretch = "x", size = { 0, 3 } }
end

-- The sign that names a floor.
function parts.floor_sign(options)
  return canvas.image(tables.merge({ name = "FloorImage", picture = "ui/floor/4f", size = { 104, 65 } }, options))
end

-- A hand that keeps tapping. `blinker` is the class that makes it.
function parts.blinking(blinker, image)
  return C[blinker] { m_TapImage = image, m_TapSprite = "ui/hand_tap", m_TapOffSprite = "ui/hand" }
end

-- It hangs from its place, which leaves room for the taller picture that a server may send.
function parts.maker_banner()
  return canvas.button {
    name = "OrvaneBannerButton", picture = "ui/maker_banner", size = { 288, 72 }, pos = { 0, -420 }, pivot = "top",
    onTap = "OnOrvaneBannerButton", C.OrvaneBannerButton {},
  }
end

function parts.other_game_banner(class)
  return canvas.button {
    name = "MyAdsBannerButton", picture = "ui/maker_banner", size = { 288, 72 }, pos = { 0, 520 },
    onTap = "OnMyAdsBannerButton", C[class] {},
  }
end

return parts
