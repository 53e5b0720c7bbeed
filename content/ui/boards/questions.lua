-- The boards that ask something: a new game, an update, consent.
local C = require "lib.component"
local parts = require "ui.parts"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local function choice(name, icon, x)
  return parts.round_button { name = name, icon = icon, size = 92, pos = { x, -135 } }
end

local new_game = parts.board {
  size = { 560, 480 }, title = "title.start",
  C.NewGameKakuninBoard { m_CheckButtonObj = "CheckButton", m_CloseButtonObj = "CloseButton" },
  widgets.label { name = "Question", phrase = "new_game.question", bold = true, size = { 470, 56 }, pos = { 0, 68 } },
  widgets.label {
    name = "Warning", phrase = "new_game.warning", color = theme.maroon, fontSize = 26,
    size = { 440, 90 }, pos = { 0, -12 },
  },
  choice("CloseButton", "close", -100),
  choice("CheckButton", "check", 100),
}

local update = parts.board {
  size = { 560, 460 }, title = "update.title",
  C.StoreVersionUpBoard { m_VersionUpButtonObj = "VersionUpButton", m_CloseButtonObj = "CloseButton" },
  widgets.label { phrase = "update.text", size = { 440, 110 }, pos = { 0, 30 } },
  parts.text_button { name = "VersionUpButton", phrase = "update.button", size = { 340, 78 }, pos = { 0, -95 } },
  parts.close_button(-226),
}

-- Agreeing and declining look alike, so that neither is pressed on the player.
local function consent_choice(name, phrase, x)
  return parts.text_button {
    name = name, phrase = phrase, size = { 236, 78 }, fontSize = 28, pos = { x, -180 },
  }
end

local consent = parts.board {
  size = { 600, 600 }, title = "title.privacy_options", C.ConsentFormBoard {},
  widgets.label { phrase = "consent.text", fontSize = 27, lineSpacing = 1.45, size = { 490, 270 }, pos = { 0, 20 } },
  consent_choice("DeclineButton", "consent.decline", -126),
  consent_choice("AcceptButton", "consent.accept", 126),
}

return { templates = { ["Board/NewGame"] = new_game, ["Board/Update"] = update, ["Board/Consent"] = consent } }
