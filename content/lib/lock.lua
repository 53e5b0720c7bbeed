-- The puzzle on a screen. Each constructor gives the node that goes into the screen's list.
--
-- `parts` are paths below the room, one for each position; a tap area lies over each. Every lock also takes:
--   answer, event     what solves it, and the event that this sets
--   needs             the event, or the events, without which OK refuses
--   to                the screen that follows
--   taps              other things to lay the tap areas over: paths, or tables of lib.canvas options
--   ok                another place for the OK button
-- Options spelt "m_..." are the component's own settings, and the list holds further children.
local C = require "lib.component"
local canvas = require "lib.canvas"
local options = require "lib.options"
local tables = require "lib.tables"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local into, map, merge = options.into, tables.map, tables.merge

local lock = {}

local ROOM = "RoomController"
local UNIT = "../.." -- As seen from a button of the group.
local OK_PLACE = { 0, -238 }
local GUIDE_PLACE, GUIDE_PITCH = { 0, -165 }, 50
local ARROW_SIZE, ARROW_GAP = 58, 44
local PLATE_COLOR = "#EEE0C8"
local PAINT = { fontSize = 72, bold = true, typeface = "serif", color = theme.ink, wraps = false }

-- The pieces, from which a gimmick's own close-up is put together too.

-- The node that the screen wakes when the camera has arrived. The list holds its component and its children.
function lock.unit(list) return canvas.group(merge({ name = "UnitShikake", tag = "UnitShikake" }, list)) end

-- The group of buttons that waits for the camera. Its list holds buttons and lists of them.
function lock.buttons(list)
  local group = { name = "GrpButtonObj" }
  for _, entry in ipairs(list) do
    for _, button in ipairs(entry.name and { entry } or entry) do group[#group + 1] = button end
  end
  return canvas.group(group)
end

local function over(target) return (type(target) == "string" or target[1]) and { cover = target } or target end

-- A tap area of the group that sends the unit "On" .. name: lock.button("LeftButton", "Box/Left"). The `target` is a
-- path, a list of paths or a table of lib.canvas options.
function lock.button(name, target)
  return canvas.button(merge({ name = name, target = UNIT, onTap = "On" .. name }, over(target)))
end

-- Tap areas "Button1" and onward, which send "OnButton1" and onward. `stem` replaces "Button".
function lock.numbered(targets, stem)
  return map(targets, function(target, index) return lock.button((stem or "Button") .. index, target) end)
end

-- Tap areas "Button1" and onward for a component that wires them itself.
function lock.wired(targets, stem)
  return map(targets, function(target, index)
    return canvas.button(merge({ name = (stem or "Button") .. index }, over(target)))
  end)
end

function lock.ok(place) return widgets.ok_button { pos = place or OK_PLACE, target = UNIT, onTap = "OnOKButton" } end

-- A row of `count` guide marks. The component wants lock.GUIDE_COLORS among its settings.
function lock.guide(count, place)
  local marks = tables.times(count, function(index)
    return widgets.guide_mark { name = "checkImage" .. index, pos = { (index - (count + 1) / 2) * GUIDE_PITCH, 0 } }
  end)
  return canvas.group(merge({ name = "GuideObj", pos = place or GUIDE_PLACE }, marks))
end

lock.GUIDE_COLORS = { m_GuideColorOn = theme.glow, m_GuideColorOff = theme.faint }

-- Plates over the tiles at `paths`, which hide the faces that these show in the room.
function lock.plates(paths, color)
  return map(paths, function(path, index)
    return canvas.image {
      name = "Plate" .. index, picture = "lock/plate", color = color or PLATE_COLOR, cover = path, minSize = 0,
    }
  end)
end

-- Whole locks.

local COMMON = { event = into "m_EventNo", to = options.switch("m_OnMoveScreenAfterUnlock", "m_MoveScreenNo") }
local NEEDS_ONE = options.switch("m_OnHint", "m_HintNo")
local NEEDS_ALL = options.events("m_OnHint", "m_HintNo")

-- A rule that hands the paths to the settings STEM1Pass and onward.
local function numbered_paths(stem)
  return function(settings, paths)
    for index, path in ipairs(paths) do settings[stem .. index .. "Pass"] = path end
  end
end

-- A constructor of locks of one kind: `class` gets the number of parts in place of "%d", `rules` read its options
-- over the `fixed` settings, `buttons(targets)` makes its tap areas and `values(given)` its value group.
local function kind(k)
  local rules = merge(COMMON, k.rules)
  return function(given)
    local settings = options.read(given, rules)
    local buttons = (k.buttons or lock.numbered)(given.taps or given.parts)
    return lock.unit(tables.join({
      C[k.class:format(#given.parts)](k.fixed or {}, settings),
      k.values and k.values(given) or false,
      lock.buttons { buttons, lock.ok(given.ok) },
    }, given))
  end
end

-- The group that shows a lock's input: `value(part, index)` on a plate of the colour `plate`, over each part.
local function values(name, given, value)
  local plates = lock.plates(given.parts, given.plate)
  return canvas.group(merge({ name = name }, tables.join(plates, map(given.parts, value))))
end

-- A character over each part. `paint` holds text options, such as its `color`; it shrinks to fit the part.
local function characters(given)
  return values("GrpTextObj", given, function(part, index)
    return canvas.text(merge(PAINT, { name = "Text" .. index, cover = part, minSize = 0 }, given.paint))
  end)
end

-- A picture over each part. `paint` holds image options, such as `padding`.
local function pictures(given)
  return values("GrpZukei", given, function(part, index)
    local image = { name = "Image" .. index, cover = part, minSize = 0, fit = "keep_aspect", padding = -6 }
    return canvas.image(merge(image, given.paint))
  end)
end

-- An arrow above and one below each letter. The letter itself steps forward too.
local function letter_buttons(targets)
  local function arrow(way, index, side, gap)
    return widgets.round_button {
      name = way .. "Button", icon = way:lower(), size = ARROW_SIZE, anchor = side, pos = { 0, gap },
      target = UNIT .. "/..", onTap = "On" .. way .. "Button" .. index,
    }
  end
  return map(targets, function(target, index)
    return canvas.button(merge(over(target), {
      name = "Button" .. index, target = UNIT, onTap = "OnDownButton" .. index,
      arrow("Up", index, "top", ARROW_GAP), arrow("Down", index, "bottom", -ARROW_GAP),
    }))
  end)
end

-- The tiles of the letters, digits and shapes have faces in the room (emblems.tile_face) for all their values, which
-- show the input once the close-up is gone, and the answer once the lock is solved.

-- Five capitals on tiles; the `answer` is a text. Two such locks need a `key` each for their half-entered input.
lock.letters = kind {
  class = "UnitShikakeMoji%d", buttons = letter_buttons, values = characters,
  rules = { parts = into "m_FacePass", answer = into "m_Kaito", needs = NEEDS_ALL, key = into "passKeyMoji5" },
}

-- Three to six digits on tiles; the `answer` is a text. Four digits may have a `key`.
lock.digits = kind {
  class = "UnitShikakeSuji%d", values = characters,
  rules = { parts = into "m_FacePass", answer = into "m_Ango", needs = NEEDS_ALL, key = into "PASS_KEY_SUJI4" },
}

-- Three to six tiles that step through `pictures`. The `answer` counts those from 0.
lock.shapes = kind {
  class = "UnitShikakeZukei%d", values = pictures,
  rules = {
    parts = into "m_FacePass", answer = into "m_Ango", needs = NEEDS_ALL, pictures = into "m_ZukeiSprite",
  },
}

-- Four white buttons, facing -z, that step through `colors`. The `answer` counts those from 0. It `needs` one event.
lock.colors = kind {
  class = "UnitShikakeIroAwase%d", fixed = { m_OnMoveButton = true, m_MoveValue = 0.02 },
  rules = { parts = numbered_paths "m_Button", answer = into "m_Kaito", needs = NEEDS_ONE, colors = into "m_Color" },
}

-- Any number of white buttons of scale 1, painted `off` or `on`. The `answer` has a 0 or 1 for each. It `needs` one
-- event.
lock.toggles = kind {
  class = "UnitShikakeButtonOshiColor", buttons = lock.wired, fixed = { m_TagName = ROOM },
  rules = {
    parts = into "m_ButtonPass", answer = into "m_Kaito", needs = NEEDS_ONE,
    off = into "m_OffColor", on = into "m_OnColor",
  },
}

-- Five knobs that slide along their parent's `axis` to the coordinates in `stops`; let `taps` be their tracks. The
-- `answer` counts the stops from 0. It `needs` one event.
lock.slides = kind {
  class = "UnitShikakeTakasaObj%d", fixed = { m_Tag = ROOM, IdoHoko = "y" },
  rules = {
    parts = into "m_ObjPass", answer = into "m_Ango", needs = NEEDS_ONE,
    axis = into "IdoHoko", stops = into "m_TakasaPos",
  },
}

-- Three dials that turn about their `axis` to the angles in `stops`; their own rotation is replaced, so a parent aims
-- them. The `answer` counts the stops from 0. It `needs` one event.
lock.dials = kind {
  class = "UnitShikakeDial%d", fixed = { Type = "z" },
  rules = {
    parts = numbered_paths "m_Dial", answer = into "m_Ango", needs = NEEDS_ONE,
    axis = into "Type", stops = into "m_KaitenKakudo",
  },
}

return lock
