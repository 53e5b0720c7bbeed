-- The interface's share of the game scene: its tree of layers, and the objects that drive them.
local C = require "lib.component"
local canvas = require "lib.canvas"

local ORDER = require("lib.layers").ORDER

local tree = canvas.canvas {
  name = "CanvasUI", tag = "CanvasUI", order = ORDER.interface, C.SetCanvasScale {},
  require "ui.title",
  require "ui.game",
  require "ui.clear",
  canvas.canvas { name = "ItemCanvas" },
  canvas.canvas { name = "PanelCanvas", order = ORDER.panels },
  canvas.canvas {
    name = "FadeUICanvas", order = ORDER.fade,
    canvas.image { name = "FadeImage", color = "#000000", active = false },
    canvas.image { name = "EscapeFlashImage", active = false },
  },
}

local hub = {
  name = "UIController", tag = "UIController",
  C.UIController {
    m_MenuBoardTemplate = "Board/Menu",
    m_HowToPlayBoardTemplate = "Board/HowToPlay",
    m_LanguageBoardTemplate = "Board/Language",
    m_SpecialThanksBoardTemplate = "Board/Credits",
    m_SoundBoardTemplate = "Board/Sound",
    m_NewGameKakuninBoardTemplate = "Board/NewGame",
    m_HintBoardTemplate = "Board/Hint",
    m_AnswerBoardTemplate = "Board/Answer",
    m_StoreVersionUpBoardTemplate = "Board/Update",
    m_SwipeSetumeiBoardTemplate = "Board/Swipe",
    m_ColorPartsSetumeiBoardTemplate = "Board/ColorParts",
    m_ZoomItemCameraBoardTemplate = "ZoomItemCameraBoard",
    m_ZoomItemBookBoardTemplate = "ZoomItemBookBoard",
    m_DebugUITemplate = "Debug/Overlay",
    m_TestSkipBoardTemplate = "Board/TestSkip",
  },
  C.Links(require "ui.addresses"),
}

local album = {
  name = "ScreenShotController", tag = "ScreenShotController",
  C.ScreenShotController {
    m_NoteBoardTemplate = "Board/Album",
    m_NoteBoard34Template = "Board/Album34",
    m_NoteBoard919Template = "Board/Album919",
    m_NoteBoard23Template = "Board/Album23",
  },
}

local consent = {
  name = "AdController", tag = "AdController",
  C.ConsentController { m_OnEEA = false, m_OnReset = false },
  C.LocalConsentService { m_FormTemplate = "Board/Consent" },
}

return { canvas = tree, controllers = { hub, album, consent }, game_controller = { C.HintController {} } }
