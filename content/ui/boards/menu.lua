-- The menu, and the sound board behind it.
local C = require "lib.component"
local canvas = require "lib.canvas"
local parts = require "ui.parts"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local function row_height(row) return 302 - 96 * row end

local function entry(row, name, icon, phrase, style)
  return parts.text_button {
    name = name, icon = icon, phrase = phrase, style = style, size = { 440, 78 }, fontSize = 30,
    pos = { 0, row_height(row) },
  }
end

-- One of a row of five. With a `component` it answers its own tap, or else the menu does.
local function debug_entry(column, name, text, component)
  return parts.text_button {
    name = name, text = text, style = "cream", size = { 100, 78 }, fontSize = 21, pos = { (column - 3) * 100, 0 },
    target = component and "." or "../..", component,
  }
end

local menu = parts.board {
  size = { 560, 800 }, title = "menu.title",
  C.MenuBoard {
    m_CloseImageObj = "CloseButton/CloseImage", m_VersionText = "Version", m_GrpDebugButtonObj = "GrpDebugButton",
  },
  entry(1, "SoundButton", "sound", "menu.sound"),
  entry(2, "HowToPlayButton", "question", "menu.how_to_play"),
  entry(3, "LanguageButton", "language", "menu.language"),
  entry(4, "SpecialThanksButton", "heart", "menu.credits"),
  entry(5, "PrivacyPolicyButton", "shield", "menu.privacy"),
  entry(6, "GoTitleButton", "home", "menu.go_title", "cream"),
  canvas.group {
    name = "GrpDebugButton", pos = { 0, row_height(4) },
    debug_entry(1, "TestSkipButton", "Skip"),
    debug_entry(2, "SaveButton", "Save", C.DebugSaveButton {}),
    debug_entry(3, "LoadButton", "Load", C.DebugLoadButton { m_MenuBoardObj = "../.." }),
    debug_entry(4, "DispButtonAreaButton", "Areas", C.DispButtonAreaButton {}),
    debug_entry(5, "IconButton", "Icon"),
  },
  widgets.label { name = "Version", fontSize = 19, size = { 300, 28 }, pos = { 0, -338 } },
  parts.close_button(-396),
}

local function volume(name, icon, phrase, y, on_change)
  return {
    widgets.label { phrase = phrase, bold = true, size = { 420, 44 }, pos = { 0, y + 48 } },
    widgets.icon { icon = icon, color = theme.maroon, size = 52, pos = { -196, y } },
    widgets.slider { name = name, size = { 400, 72 }, pos = { 30, y }, target = "..", onChange = on_change },
  }
end

local switch = canvas.button {
  name = "MusicButton", picture = "ui/button_blank", size = 104, pos = { 0, -176 }, onTap = "OnMusicButton",
  C.MusicButton { m_OnImageObj = "OnImage", m_OffImageObj = "OffImage" },
  widgets.icon { name = "OnImage", icon = "sound", size = 52 },
  widgets.icon { name = "OffImage", icon = "mute", size = 52 },
}

local sound = parts.board {
  size = { 560, 600 }, title = "menu.sound",
  C.SoundBoard {
    m_MusicVolumeSlider = "MusicSlider", m_EffectVolumeSlider = "EffectSlider",
    m_CloseImageObj = "CloseButton/CloseImage",
  },
  volume("MusicSlider", "music", "sound.music", 74, "OnValueChangeMusicSlider"),
  volume("EffectSlider", "sound", "sound.effects", -66, "OnValueChangeSoundSlider"),
  switch,
  parts.close_button(-296),
}

return { templates = { ["Board/Menu"] = menu, ["Board/Sound"] = sound } }
