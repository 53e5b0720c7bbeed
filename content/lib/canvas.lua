-- Nodes of the 2D layer, in canvas units: 640 by 1136 or more, origin in the middle, y up.
--
-- Every constructor takes one table. Its list holds children and further components, and it may have:
--   name, tag, active, scale
--   pos = { x, y }, rot = degrees anticlockwise
--   size = { width, height } or one number; without a size the node is as large as its parent
--   anchor, pivot = a side ("left", "top_right", ...) or { x, y } in fractions; the middle by default
--   stretch = "x", "y" or "both": the size is then added to the parent's; inset = a margin within the parent
--   alpha = fades it with its children; mask = true clips them
--   cover = a path under the room (or "@Tag/path"), or a list of them; box = { centre, size } in the world:
--     the node lies over these as the camera sees them, with `padding`, `minSize` (72) and `square`
-- All other fields are settings of the node's own component.
local C = require "lib.component"

local canvas = {}

local ROOM = "@RoomController/"
local CLEAR = "#FFFFFF00"
local SIDES = {
  top_left = { 0, 1 }, top = { 0.5, 1 }, top_right = { 1, 1 },
  left = { 0, 0.5 }, center = { 0.5, 0.5 }, right = { 1, 0.5 },
  bottom_left = { 0, 0 }, bottom = { 0.5, 0 }, bottom_right = { 1, 0 },
}

local function pair(value) return type(value) == "number" and { value, value } or value end

local function side(value)
  if type(value) ~= "string" then return value or SIDES.center end
  return SIDES[value] or error(('there is no side "%s"'):format(value))
end

-- Moves the named fields into a table of their own.
local function take(fields, ...)
  local taken = {}
  for _, name in ipairs{ ... } do taken[name], fields[name] = fields[name], nil end
  return taken
end

local function rect_transform(fields)
  local rect = take(fields, "size", "anchor", "pivot", "stretch", "inset")
  local inset = pair(rect.inset or 0)
  local size = pair(rect.size) or { -2 * inset[1], -2 * inset[2] }
  local stretch = rect.stretch or not rect.size and "both"
  local anchor = side(rect.anchor)
  local min, max = { anchor[1], anchor[2] }, { anchor[1], anchor[2] }
  for axis, name in ipairs{ "x", "y" } do
    if stretch == name or stretch == "both" then min[axis], max[axis] = 0, 1 end
  end
  return C.RectTransform{ size = size, anchorMin = min, anchorMax = max, pivot = side(rect.pivot) }
end

local function cover(fields)
  local covered = take(fields, "cover", "box")
  local objects = {}
  for index, path in ipairs(type(covered.cover) == "string" and { covered.cover } or covered.cover or {}) do
    objects[index] = path:sub(1, 1) == "@" and path or ROOM .. path
  end
  local box = covered.box or {}
  local shape = take(fields, "padding", "minSize", "square")
  return C.Cover(shape, { objects = objects, boxCenter = box[1], boxSize = box[2] })
end

-- A constructor from `parts(fields)`, which gives the components and children that the remaining fields make.
local function constructor(default_name, parts)
  return function(options)
    local fields = {}
    for name, value in pairs(options) do
      if type(name) == "string" then fields[name] = value end
    end
    local node = take(fields, "name", "tag", "active", "scale")
    local own = take(fields, "pos", "rot", "alpha", "mask")
    node.name = node.name or default_name
    node.pos = own.pos and { own.pos[1], own.pos[2], 0 }
    node.rot = own.rot and { 0, 0, own.rot }
    node[1] = (fields.cover or fields.box) and cover(fields) or rect_transform(fields)
    node[2] = own.alpha and C.CanvasGroup{ alpha = own.alpha } or false
    node[3] = own.mask and C.Mask{} or false
    for _, list in ipairs{ parts(fields), options } do table.move(list, 1, #list, #node + 1, node) end
    return node
  end
end

-- Catches the pointer, and is clear unless it is given a picture or a colour.
local function touch_image(fields)
  local look = take(fields, "picture", "color", "fit", "border", "slice", "tile", "takesTaps")
  return C.Image({ takesTaps = true, color = not look.picture and CLEAR or nil }, look)
end

-- A layer. `order` sorts it among the other layers and the cameras; one inside another needs none.
canvas.canvas = constructor("Canvas", function(fields) return { C.Canvas(fields) } end)

-- Holds children and shows nothing itself.
canvas.group = constructor("Group", function(fields)
  if next(fields) then error(('a group has no field "%s"'):format((next(fields)))) end
  return {}
end)

-- `picture`, `color`, `takesTaps`, and `fit`: "keep_aspect", "sliced" (`border`, `slice`) or "tiled" (`tile`).
canvas.image = constructor("Image", function(fields) return { C.Image(fields) } end)

-- `text` or `phrase`, with `fontSize`, `color`, `bold`, `typeface`, `align`, `level`, `outline`, `outlineColor`,
-- `shadow`, `lineSpacing` and `letterSpacing`. It `wraps` and `shrinks` to fit unless those are false.
canvas.text = constructor("Text", function(fields) return { C.Text(fields) } end)

-- An image that sends `onTap`, `onDown` and `onUp` to its `target`: itself, or a path such as ".." or "@Tag".
canvas.button = constructor("Button", function(fields)
  local image = touch_image(fields)
  return { image, C.Button(fields) }
end)

-- Children with sizes, side by side from its parent's left, with `spacing` and `padding`.
local row = constructor("Content", function(fields) return { C.Row(fields) } end)
function canvas.row(options)
  options.anchor, options.pivot = options.anchor or "left", options.pivot or "left"
  options.size, options.stretch = options.size or 0, options.stretch or not options.size and "y" or nil
  return row(options)
end

-- Scrolls its child "Content": a row, or for a `vertical` one a node whose anchor and pivot are "top".
canvas.scroll = constructor("ScrollView", function(fields)
  local image = touch_image(fields)
  return { image, C.Mask{}, C.ScrollView(fields) }
end)

-- `fill` and `handle` are paths to its parts. It sends `onChange` to its `target`, or without that only shows.
canvas.slider = constructor("Slider", function(fields)
  local image = touch_image(fields)
  return { image, C.Slider(fields) }
end)

return canvas
