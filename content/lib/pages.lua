-- Hint and answer page sets. A module under pages/ ends with
--
--   return pages.set {
--     hints = {
--       [3] = {
--         { 200, ring "Cabinet", say = "look" },
--         { 201, tap "Cabinet/Drawer", shut = "Hikidashi1", say = "open" },
--         { ring "Crystal1", open = "Hikidashi1", say = "take" },
--       },
--     },
--     answers = { [6] = { class = "QuorAnswer6", ... } },
--     views = { [5001] = camera.view { ... } },        -- camera rows that no screen has
--   }
--
-- A page lists its camera row (without one, that of the page before) and then marks (lib.marks) or other canvas nodes.
--   say                  a caption: a key of locale/captions, without "caption."
--   open, shut           the tag of a drawer or a hinged door, or a list of them; all is put back at the end
--   send                 a message (lib.message) or a list of them
--   sees                 the event that is set once this page has been seen
-- A set lists its pages.
--   class                the subclass of HintBase or AnswerBase that poses the room
--   answer               a hint ends with the answer button; true by itself if the same module has that answer
--   on_start, on_end     a message or a list of them
--   keep_camera          a hint leaves the camera where it is, and needs no rows
local C = require "lib.component"
local canvas = require "lib.canvas"
local frame = require "ui.page_frame"
local marks = require "lib.marks"
local message = require "lib.message"
local options = require "lib.options"
local tables = require "lib.tables"

local pages = tables.merge(marks)

-- Page sets name a gimmick by its whole path below the room.
local function sends(slots)
  return function(settings, messages)
    local function by_path(sent)
      return tables.merge(sent, { gimmick = sent.gimmick and "ShikakeObj/" .. sent.gimmick })
    end
    message.fill(settings, tables.map(messages.method and { messages } or messages, by_path), slots)
  end
end

local function snaps(state)
  return function(settings, tags)
    for _, tag in ipairs(options.list(tags)) do settings["m_On" .. tag .. state] = true end
  end
end

local function set_messages(moment)
  local switch, field = "m_On" .. moment .. "SendMessage", "m_" .. moment .. "Send"
  local function path_slot(n) return { switch .. "Path" .. n, field .. "Path" .. n, field .. "PathMessage" .. n } end
  return sends {
    tag = { { switch, field .. "Tag", field .. "Message" } },
    gimmick = { path_slot "", path_slot "2" },
  }
end

local PAGE_RULES = {
  open = snaps "Open",
  shut = snaps "Close",
  send = sends {
    tag = { { "m_OnSendTag1", "m_SendTag1", "m_SendMessage1" }, { "m_OnSendTag2", "m_SendTag2", "m_SendMessage2" } },
    gimmick = {
      { "m_OnSendPass1", "m_SendPass1", "m_SendMessagePass1" },
      { "m_OnSendPass2", "m_SendPass2", "m_SendMessagePass2" },
    },
  },
}

local SET_RULES = {
  answer = options.into "m_OnAnswer",
  keep_camera = options.into "m_OnDoNotChangeCamera",
  on_start = set_messages "Start",
  on_end = set_messages "End",
}

local function refuse_others(rest, known)
  for name in pairs(rest) do
    assert(type(name) == "number" or known[name], ('a page set has no option "%s"'):format(name))
  end
end

-- Notes in the set's settings what it has to do for a page: its row, its event, and what to put back.
local function register(set, page, number, row)
  set.m_ScreenNo[number] = row or set.m_ScreenNo[number - 1] or set.m_OnDoNotChangeCamera and 0
  assert(set.m_ScreenNo[number], "the first page needs a camera row")
  if page.sees then
    assert(not set.m_OnEvent, "only one page of a set can set an event")
    set.m_OnEvent, set.m_EventNo, set.m_SaveEventPageNo = true, page.sees, number
  end
  for _, tag in ipairs(tables.join(options.list(page.open), options.list(page.shut))) do
    set["m_OnChange" .. tag:gsub("%d+", "State%0")] = true
  end
end

local function page_node(page, number, count, set)
  local settings, rest = options.read(page, PAGE_RULES)
  refuse_others(rest, { say = true, sees = true })
  register(set, page, number, type(rest[1]) == "number" and table.remove(rest, 1))
  for _, mark in ipairs(rest) do
    if mark and mark.name == marks.CLOSE_UP then settings.m_OnDispItemBG = true end
  end
  return canvas.group(tables.merge(
    { name = "Page" .. number, active = false },
    tables.join(rest, { C.HintPage(settings), frame.caption(rest.say), frame.progress(number, count) })))
end

local function template(base, given)
  local settings, rest = options.read(given, SET_RULES)
  refuse_others(rest, { class = true })
  settings.m_ScreenNo = {}
  local nodes = tables.map(rest, function(page, number) return page_node(page, number, #rest, settings) end)
  return canvas.group { C[rest.class or base](settings), frame.BACKGROUND, nodes, frame.BUTTONS[base] }
end

-- What a module of page sets returns.
function pages.set(module)
  local templates, answers = {}, module.answers or {}
  for number, hint in pairs(module.hints or {}) do
    templates["Hint/Hint" .. number] = template("HintBase", tables.merge({ answer = answers[number] ~= nil }, hint))
  end
  for number, answer in pairs(answers) do templates["Answer/Answer" .. number] = template("AnswerBase", answer) end
  return { templates = templates, views = module.views }
end

return pages
