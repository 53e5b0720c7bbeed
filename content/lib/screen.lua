-- Numbered screens. A module under screens/ ends with `return screen.set{ [100] = { ... }, ... }`.
--
-- A screen's list holds its tap areas (lib.tap; later ones lie on top) and its puzzle. Its options:
--   view                      its camera row (lib.camera); an entry with `still = true` is only that
--   left, right, back         its neighbours
--   back_once = { event, n }  once the event is set, back leads to n; `retrace = true` leads to where one came from
--   glide                     seconds that the camera takes, or false to jump; `jump_from` lists screens to jump from
--   sees                      one or two events that are set on arriving
--   cinema                    true, or "padlock" to show the cinema padlock too
--   on_start, on_arrive,
--   on_back, on_leave         a message (lib.message) or a list of them
--   next = { n, delay }       goes on by itself
--   once = { events, n }      gives way to n if all the events are set
--   before = { events, n }    gives way to n if none of them is
local C = require "lib.component"
local canvas = require "lib.canvas"
local message = require "lib.message"
local options = require "lib.options"

local into, switch = options.into, options.switch

local screen = {}

local GLIDE_SECONDS = 0.8

local function sends(slots)
  return function(settings, messages) message.fill(settings, messages, slots) end
end

local function gives_way(flag, events, target)
  return function(settings, value)
    settings[flag], settings[events], settings[target] = true, options.list(value[1]), value[2]
  end
end

local RULES = {
  left = into "m_LeftScreenNo",
  right = into "m_RightScreenNo",
  back = into "m_BackScreenNo",
  back_once = switch("m_OnEventBack", "m_EventNo", "m_EventBackScreenNo"),
  retrace = into "m_OnBeforeBack",
  glide = switch("m_OnMoveCamera", "m_MoveCameraTime"),
  jump_from = function(settings, screens) settings.m_IgnoreMoveCameraScreen = options.list(screens) end,
  next = switch("m_OnMoveEndChangeScreen", "m_OnMoveEndChangeScreenNo", "m_OnMoveEndChangeDelay"),
  once = gives_way("m_OnSwitchScreen", "m_OnSwitchEventNo", "m_OnSwitchScreenNo"),
  before = gives_way("m_OnSwitchScreenBeforeEvent", "m_OnSwitchBeforeEventNo", "m_OnSwitchBeforeEventScreenNo"),
  sees = function(settings, events)
    local first, second = table.unpack(options.list(events))
    settings.m_OnSaveEvent, settings.m_SaveEventNo = true, first
    settings.m_OnSaveEvent2, settings.m_SaveEventNo2 = second ~= nil, second
  end,
  cinema = function(settings, kind) settings.m_OnCinema, settings.m_OnCinemaLockImage = true, kind == "padlock" end,
  on_start = sends{
    tag = { { "m_OnMoveStartSendMessageObj", "m_OnMoveStartSendTag", "m_OnMoveStartSendMessage" } },
    gimmick = {
      { "m_OnShikakeObjSendMessage", "m_ShikakeObjName", "m_ShikakeObjSendMessage", "m_OnShikakeObjSendMessageDelay" },
    },
  },
  on_arrive = sends{
    tag = {
      { "m_OnMoveEndSendMessageObj", "m_OnMoveEndSendTag", "m_OnMoveEndSendMessage", "m_OnMoveEndSendDelay" },
      { "m_OnMoveEndSendMessageObj2", "m_OnMoveEndSendTag2", "m_OnMoveEndSendMessage2" },
      { "m_OnMoveEndSendMessageObj3", "m_OnMoveEndSendTag3", "m_OnMoveEndSendMessage3" },
    },
    gimmick = {
      { "m_OnMoveEndShikakeObjSendMessage", "m_MoveEndShikakeObjName", "m_MoveEndShikakeObjSendMessage",
        "m_OnMoveEndShikakeObjSendMessageDelay" },
    },
  },
  on_back = sends{
    tag = { { "m_OnBackSendMessage", "m_BackSendTag", "m_BackSendMessage" } },
    gimmick = { { "m_OnBackSendShikakeMessage", "m_BackSendShikake", "m_BackSendShikakeMessage" } },
  },
  on_leave = sends{
    tag = { { "m_OnDestroySendMessageObj", "m_OnDestroySendTag", "m_OnDestroySendMessage" } },
    gimmick = { { "m_OnDestroyShikakeObjSendMessage", "m_DestroyShikakeObjName", "m_DestroyShikakeObjSendMessage" } },
  },
}

local function template(number, entry)
  if entry.glide == nil then entry.glide = GLIDE_SECONDS end
  local settings, node = options.read(entry, RULES)
  if settings.m_OnMoveEndChangeScreen then
    message.assert_in_time(settings.m_MoveEndShikakeObjSendMessage, settings.m_OnMoveEndShikakeObjSendMessageDelay,
      settings.m_OnMoveEndChangeDelay)
  end
  node.name, node.view = "Screen" .. number, nil
  node[#node + 1] = C.ScreenController(settings)
  return canvas.group(node)
end

-- What a module of screens returns: their templates and their views.
function screen.set(entries)
  local set = { templates = {}, views = {} }
  for number, entry in pairs(entries) do
    set.views[number] = assert(entry.view, "screen " .. number .. " has no view")
    if not entry.still then set.templates["Screen/Screen" .. number] = template(number, entry) end
  end
  return set
end

return screen
