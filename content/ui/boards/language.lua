-- The twelve languages, each under its own name.
local C = require "lib.component"
local parts = require "ui.parts"
local tables = require "lib.tables"
local widgets = require "lib.widgets"

local LANGUAGES = {
  { "English", "en", "English" }, { "Japanese", "ja", "日本語" },
  { "CS", "zh-Hans", "简体中文" }, { "CT", "zh-TW", "繁體中文" },
  { "Spanish", "es", "Español" }, { "French", "fr", "Français" },
  { "German", "de", "Deutsch" }, { "Russian", "ru", "Русский" },
  { "Portuguese", "pt", "Português" }, { "Italian", "it", "Italiano" },
  { "Korean", "ko", "한국어" }, { "Arabic", "ar", "العربية" },
}

local settings = {
  m_CheckedSprite = "ui/checked", m_UnCheckedSprite = "ui/unchecked", m_CloseImageObj = "CloseButton/CloseImage",
}

local buttons = tables.map(LANGUAGES, function(language, index)
  local key, code, own_name = table.unpack(language)
  local name = key .. "Button"
  settings["m_" .. name .. "Image"] = name .. "/Marker"
  return parts.text_button {
    name = name, text = "", style = "cream", size = { 248, 76 },
    pos = { index % 2 == 1 and -130 or 130, 206 - (index - 1) // 2 * 92 },
    widgets.marker { pos = { -86, 0 } },
    widgets.label { name = "Name", text = own_name, language = code, bold = true, size = { 164, 52 }, pos = { 22, 0 } },
  }
end)

local board = parts.board {
  size = { 600, 750 }, pos = { 0, 20 }, title = "menu.language",
  C.LanguageBoard(settings), buttons, parts.close_button(-351),
}

return { templates = { ["Board/Language"] = board } }
