-- The tap areas of a screen. Each lies over the room: `cover` is the path of an object below the room (or a list of
-- them), `box = { centre, size }` a box in the world; lib.canvas lists what else places it. `send` is a message
-- (lib.message) or a list of them. Options spelt "m_..." are the component's own settings.
local C = require "lib.component"
local canvas = require "lib.canvas"
local message = require "lib.message"
local options = require "lib.options"

local events, into, switch = options.events, options.into, options.switch

local tap = {}

local TO_GIMMICK = { { "m_OnShikakeObjSendMessage", "m_ShikakeObjName", "m_ShikakeObjSendMessage" } }
local TO_GIMMICK_LATER = {
  { "m_OnShikakeObjSendMessage", "m_ShikakeObjName", "m_ShikakeObjSendMessage", "m_OnShikakeObjSendMessageDelay" },
}

local function sends(tag_setting, gimmick_slots)
  local slots = { tag = { { "m_OnSendMessage", tag_setting, "m_SendMessage" } }, gimmick = gimmick_slots }
  return function(settings, messages) message.fill(settings, messages, slots) end
end

-- A constructor of areas that carry `class`. `prefix` and the option `key` make the default name: "Take11".
local function area(class, prefix, key, rules)
  return function(given)
    local settings, node = options.read(given, rules)
    if settings.m_OnMoveScreen then
      message.assert_in_time(
        settings.m_ShikakeObjSendMessage, settings.m_OnShikakeObjSendMessageDelay, settings.m_MoveScreenDelayTime)
    end
    node.name = node.name or prefix .. (given[key] or "")
    node.onTap = "On" .. class
    node[#node + 1] = C[class](settings)
    node.tag = class == "ScreenButton" and class or nil
    node[#node + 1] = not (node.tag or node.picture or node.color) and C.DebugColorForButton {}
    return canvas.button(node)
  end
end

-- Leads `to` a screen. `once = { { event, n }, ... }` leads elsewhere as the game goes on, the last match winning.
-- It takes taps only when all that it `needs` is set, or until all of `ends` is, or `between` two events: give one
-- of the three.
tap.go = area("ScreenButton", "To", "to", {
  to = into "m_ScreenNo",
  needs = events("m_OnEnableEvent", "m_EnableEventNo"),
  ends = events("m_OnDisableEvent", "m_DisableEventNo"),
  between = switch("m_OnEnableMultiEvent", "m_EnableMultiEventFromNo", "m_EnableMultiEventToNo"),
  with_item = switch("m_OnUseItem", "m_UseItemNo"),
  send = sends("m_SendTag", TO_GIMMICK),
  once = function(settings, overrides)
    for rank, override in ipairs(overrides) do
      local suffix = rank > 1 and rank or ""
      settings["m_OnChangeScreenForEvent" .. suffix] = true
      settings["m_ChangeScreenEventNo" .. suffix], settings["m_ChangeScreenNo" .. suffix] = table.unpack(override)
    end
  end,
})

-- Sends one message, from the event that it `needs` until the one that `ends` it, and may set an `event`.
tap.send = area("SendMessageButton", "Send", "event", {
  needs = switch("m_OnSendTriggerEvent", "m_SendTriggerEventNo"),
  ends = switch("m_OnNoSendEvent", "m_NoSendEventNo"),
  event = switch("m_OnUpdateEvent", "m_UpdateEventNo"),
  one_send = into "m_OnOneSend",
  interval = into "m_IntervalTime",
  send = function(settings, sent)
    if sent.gimmick then return message.fill(settings, sent, { gimmick = TO_GIMMICK }) end
    settings.m_SendTag, settings.m_SendMessage = sent.tag, sent.method
  end,
})

-- Takes an `item` and sets its `event`. `after` is the number of seconds before it takes taps.
tap.take = area("GetItemButton", "Take", "item", {
  item = into "m_ItemNo",
  event = function(settings, event)
    settings.m_OnEvent, settings.m_EventNo = true, event
    settings.m_OnDisableRaycast, settings.m_DisableEventNo = true, event
  end,
  needs = switch("m_OnEndEvent", "m_EndEventNo"),
  after = switch("m_OnDelayEnable", "m_OnDelayEnableTime"),
  to = switch("m_OnMoveScreen", "m_MoveScreenNo"),
  send = sends("m_SendMessageTag", TO_GIMMICK_LATER),
})

-- Uses up the selected `item` and sets an `event`; `to` is a screen, or { screen, delay }. The item may be
-- `kept`, or `put` down.
tap.use = area("UseItemButton", "Use", "item", {
  item = into "m_ItemNo",
  event = switch("m_OnEvent", "m_EventNo"),
  kept = function(settings) settings.m_OnDeleteItem, settings.m_OnSelectKaijo = false, true end,
  put = function(settings) settings.m_OnDeleteItem, settings.m_OnPutItem = false, true end,
  sound = switch("m_OnUseItemSound", "m_UseItemSoundName"),
  cinema = into "m_OnCinemaMode",
  to = switch("m_OnMoveScreen", "m_MoveScreenNo", "m_MoveScreenDelayTime"),
  send = sends("m_SendMessageTag", TO_GIMMICK_LATER),
})

return tap
