-- What the layers and boards have in common.
local C = require "lib.component"
local canvas = require "lib.canvas"
local tables = require "lib.tables"
local widgets = require "lib.widgets"

local parts = {}

-- A whole board: the veil, the framed parchment of `size` with its `title`, and over it the listed nodes and components.
function parts.board(options)
  local frame = widgets.board { size = options.size, title = options.title, pos = options.pos }
  return canvas.group(tables.join({ widgets.backdrop {}, frame }, options))
end

-- The cross on a board's lower edge, which lies at `y`.
function parts.close_button(y)
  return widgets.round_button {
    name = "CloseButton", icon = "close", image = "CloseImage", pos = { 0, y }, target = "..", onTap = "OnCloseButton",
  }
end

-- Darkens the top or the bottom of the view, so that the texts there can be read.
function parts.shade(side, height)
  return canvas.image {
    name = "Shade", picture = "ui/shade", anchor = side, pivot = "bottom", rot = side == "top" and 180 or 0,
    stretch = "x", size = { 0, height },
  }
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
