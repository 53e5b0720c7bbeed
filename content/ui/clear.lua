-- The clear screen. Its middle stays free for the broom's flight.
local C = require "lib.component"
local canvas = require "lib.canvas"
local parts = require "ui.parts"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

-- The heading lies on the ribbon of the picture behind it.
local function words(name, typeface)
  return canvas.group {
    name = name,
    widgets.light_label {
      name = "Heading", phrase = "clear.heading", typeface = typeface, fontSize = 52, color = theme.lamp, wraps = false,
      size = { 430, 84 }, pos = { 0, 262 },
    },
    widgets.light_label { name = "Thanks", phrase = "clear.thanks", outline = 3, size = { 540, 48 }, pos = { 0, 165 } },
  }
end

local function button(name, icon, phrase, image, x)
  return parts.text_button {
    name = name, icon = icon, phrase = phrase, image = image, size = { 296, 80 }, fontSize = 25, pos = { x, 0 },
  }
end

return canvas.group {
  name = "ClearUIObj", active = false, C.ClearUIObj {},
  canvas.canvas {
    name = "ClearUICanvas",
    parts.shade("bottom", 420),
    canvas.image {
      name = "CongratsImage", picture = "ui/congratulations", size = 800,
      C.ClearObj { m_TextObj = "Text", m_ARTextObj = "ARText" },
      words("Text", "serif"), words("ARText", "sans"),
    },
    canvas.group {
      name = "ClearButtonObj", pos = { 0, -330 }, C.ClearButtonObj {},
      button("GoTitleButton", "home", "menu.go_title", "TitleImage", -154),
      button("ReviewButton", "star", "clear.review", "ReviewImage", 154),
    },
    parts.other_game_banner "MyAdsBannerButtonClear",
    parts.maker_banner(),
  },
}
