-- What a hint or answer page points things out with. lib.pages offers all of these under the same names.
--
-- A target is the path of an object below the room, a list of paths, `{ box = { centre, size } }` in the world, or a
-- point `{ x, y }` of the canvas. A table may add `offset = { x, y }` in canvas units, and for a ring or a frame
-- `padding` or `size`.
local C = require "lib.component"
local canvas = require "lib.canvas"
local parts = require "ui.parts"
local tables = require "lib.tables"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local merge = tables.merge

local marks = {}

-- The name of a mark that needs the parchment behind it.
marks.CLOSE_UP = "CloseUp"

local ITEM_PLACE = { -226, 370 }
local CARD_TOP = 430
local RING_RED = "#E5352B"
local SWIPE = 190
local WAYS = { left = { -1, 0 }, right = { 1, 0 }, up = { 0, 1 }, down = { 0, -1 } }
local TURNS = { left = { -225, 0, 180 }, right = { 225, 0, 0 }, back = { 0, -240, -90 } }

-- A group over a target, which holds `contents`. Without a `fit` it only marks the target's middle.
local function over(target, name, contents, fit)
  if type(target) == "string" then target = { target } end
  local place = { pos = target, size = 130 }
  if type(target[1]) ~= "number" then
    place = merge(fit or { minSize = 1 }, { padding = target.padding, cover = tables.join(target), box = target.box })
  end
  local mark = canvas.group { name = "Mark", pos = target.offset, size = target.size, contents }
  return canvas.group(merge(place, { name = name, mark }))
end

local function pulse(size) return C.HintPulse { m_Size = size } end

local function item_picture(item, place)
  return canvas.image(merge(place, { name = "Item", fit = "keep_aspect", C.ItemImage { m_ItemNo = item } }))
end

-- A pulsing ring.
function marks.ring(target)
  local ring = canvas.image { picture = "ui/ring", pulse(0.07) }
  return over(target, "Ring", ring, { square = true, padding = 26, minSize = 130 })
end

-- A pulsing rectangle, for what is long or wide.
function marks.frame(target)
  local function line(color, inset) return widgets.outline { color = color, inset = inset } end
  local lines = { line(theme.dark, -7), line(theme.dark, 7), line(RING_RED, -4), line(RING_RED, 4), line("#FFFFFF", 0) }
  return over(target, "Frame", canvas.group { pulse(0.025), lines }, { padding = 18 })
end

-- A hand that keeps tapping.
function marks.tap(target) return over(target, "Tap", widgets.hand { parts.blinking("HintTapImage", ".") }) end

local function link(from, to, hand, gap)
  local way = WAYS[to]
  local far_end = way and canvas.group { name = "End", size = 0, pos = { way[1] * SWIPE, way[2] * SWIPE } }
  return canvas.group {
    name = "Link",
    C.HintArrow {
      m_FromObj = "From/Mark", m_ToObj = way and "From/Mark/End" or "To/Mark", m_ArrowObj = "Arrow",
      m_HandObj = hand and "Hand", m_Gap = gap,
    },
    over(from, "From", far_end or false), not way and over(to, "To"),
    widgets.arrow { fit = "sliced", size = { 160, 80 }, border = { 60, 0 }, slice = 0.375, picture = "ui/long_arrow" },
    hand and widgets.hand { picture = "ui/hand_tap" },
  }
end

-- An arrow from one target to another, or towards "left", "right", "up" or "down".
function marks.arrow(from, to) return link(from, to, false) end

-- Such an arrow, with a hand that keeps sliding along it.
function marks.drag(from, to) return link(from, to, true) end

-- Which way to go from this view: "left", "right" or "back".
function marks.turn(way)
  local x, y, angle = table.unpack(TURNS[way] or error("one turns left, right or back"))
  return widgets.arrow { name = "Turn", size = { 160, 128 }, pos = { x, y }, rot = angle, pulse(0.16) }
end

-- The items that are needed, on cards at the top left.
function marks.item(...)
  return tables.map({ ... }, function(item, index)
    local pos = { ITEM_PLACE[1] + (index - 1) * 150, ITEM_PLACE[2] }
    return widgets.sheet { name = "ItemCard", size = 136, pos = pos, item_picture(item, { inset = 12 }) }
  end)
end

-- An item's card, and an arrow from it to the ringed place where it is used.
function marks.use(item, target)
  local below_card = { ITEM_PLACE[1] + 24, ITEM_PLACE[2] - 60 }
  return { marks.ring(target), link(below_card, target, false, 76), marks.item(item) }
end

-- Digits or letters on a plate.
function marks.label(target, text)
  text = tostring(text)
  local size = { math.max(52, 26 + 24 * utf8.len(text)), 52 }
  local words = widgets.label { text = text, bold = true, fontSize = 34, color = theme.maroon, wraps = false }
  return over(target, "Label", widgets.sheet { size = size, words })
end

-- Labels on a list of targets: `texts`, or else 1, 2, 3, ...
function marks.labels(targets, texts)
  return tables.map(targets, function(target, index) return marks.label(target, texts and texts[index] or index) end)
end

-- A picture on a small card.
function marks.picture(target, picture, size)
  local face = canvas.image { picture = picture, fit = "keep_aspect", inset = 7 }
  return over(target, "Picture", widgets.sheet { size = size or 76, face })
end

-- One thing on a card: an item by number, a picture by name, `{ picture =, color = }`, `{ text = }` or `{ color = }`.
local function entry(thing, place)
  if type(thing) == "number" then return item_picture(thing, place) end
  if type(thing) == "string" then thing = { picture = thing } end
  if thing.picture then return canvas.image(merge(place, { fit = "keep_aspect" }, thing)) end
  if not thing.text then return widgets.guide_mark(merge(place, thing)) end
  local look = { bold = true, fontSize = place.size * 0.66, color = theme.maroon, wraps = false }
  return widgets.label(merge(place, look, thing, { text = tostring(thing.text) }))
end

-- A card with one row of things, or with `rows` of them. `cell` is the room for each, `pos` the card's middle.
function marks.card(given)
  local rows = given.rows or { given }
  local columns = math.max(table.unpack(tables.map(rows, function(row) return #row end)))
  local cell = given.cell or math.min(110, 540 / columns)
  local things = tables.map(rows, function(row, y)
    return tables.map(row, function(thing, x)
      local pos = { (x - (#row + 1) / 2) * cell, ((#rows + 1) / 2 - y) * cell }
      return thing and entry(thing, { size = cell * 0.92, pos = pos })
    end)
  end)
  local size = { columns * cell + 32, #rows * cell + 24 }
  local pos = given.pos or { 0, CARD_TOP - size[2] / 2 }
  return widgets.sheet { name = "Card", size = size, pos = pos, things }
end

-- An item by number, or a picture by name, large on parchment in place of the room. Its middle is at { 0, 50 }.
function marks.close_up(thing, size)
  return canvas.group { name = marks.CLOSE_UP, entry(thing, { size = size or 460, pos = { 0, 50 } }) }
end

return marks
