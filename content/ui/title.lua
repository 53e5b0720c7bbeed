-- The title layer. Its component moves the groups for the screen's band.
local C = require "lib.component"
local canvas = require "lib.canvas"
local parts = require "ui.parts"
local widgets = require "lib.widgets"

-- It stands well above its place, over the sky rather than the tower.
local function logo(name, picture)
  return canvas.group {
    name = name, size = 0,
    canvas.image { picture = picture, size = { 600, 290 }, pos = { 0, 235 } },
    widgets.light_label {
      phrase = "title.tagline", typeface = "serif", fontSize = 27, letterSpacing = 1, outline = 3,
      size = { 480, 44 }, pos = { 0, 100 },
    },
  }
end

local function large_button(name, class, phrase)
  return widgets.text_button {
    name = name, phrase = phrase, size = { 360, 88 }, fontSize = 36, onTap = "On" .. class, C[class] {},
  }
end

local function small_button(class, icon, phrase, on_tap)
  return widgets.round_button {
    name = class, icon = icon, size = 66, onTap = on_tap or "On" .. class, C[class] {},
    widgets.light_label {
      phrase = phrase, fontSize = 19, lineSpacing = 1.15, level = "top", size = { 146, 56 }, pos = { 0, -68 },
    },
  }
end

return canvas.group {
  name = "TitleUIObj", tag = "TitleLocalize", active = false, C.TitleUIObj {},
  canvas.canvas {
    name = "TitleUIStaticCanvas",
    parts.shade("bottom", 520),
    parts.other_game_banner "MyAdsBannerButton",
    parts.maker_banner(),
  },
  canvas.canvas {
    name = "TitleUIDynamicCanvas",
    canvas.group {
      name = "Title",
      C.LanguageSwitch { m_Language = "ja", m_InLanguageObj = "LogoImageJPN", m_OtherwiseObj = "LogoImageENG" },
      logo("LogoImageJPN", "ui/logo_japanese"),
      logo("LogoImageENG", "ui/logo_latin"),
    },
    canvas.group {
      name = "TitleButtonObj", C.TitleButtonObj {},
      large_button("StartButton", "StartButton", "title.start"),
      large_button("LoadButton", "LoadGameButton", "title.continue"),
      widgets.round_button {
        name = "MoveButtonObject", icon = "swap", size = 62, pos = { 232, 0 }, target = "..", onTap = "OnMoveButton",
      },
    },
    canvas.group {
      name = "TitleMenuButtonObj",
      small_button("LanguageButton", "language", "menu.language"),
      small_button("HowToPlayButton", "question", "menu.how_to_play"),
      small_button("PrivacyPolicyButton", "shield", "menu.privacy"),
      small_button("GDPRConsentFormButton", "options", "title.privacy_options", "OnConsentFormButton"),
    },
  },
}
