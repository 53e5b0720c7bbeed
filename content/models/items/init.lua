-- All items, gathered from the modules beside this one. Each may return `items = { [number] = entry }`, with:
--   model      a function that gives a new node, which becomes the root of the template "Item/N"
--   zoom       { pos, rot, scale }: that root's pose in the zoom board
--   portrait   settings of the Portrait that makes its picture "items/N"
--   size       of that picture in the bar, if it is not the usual one
--   ring       for a ring coin, { model, portrait, share }: its inner ring alone, which the bar lays over the coin's
--              picture and turns, and how much of the coin's width that takes
--
-- The zoom board's camera stands 8 in front of the origin and looks along +z; a box of 1.7 about the origin fits the
-- board. The open book is seen from its +y side, with -z up and -x to the right. The bar turns a ring clockwise, so a
-- ring coin has its face to +z, and is turned round for the board.
local C = require "lib.component"
local tables = require "lib.tables"

local LAST_ITEM = 37
local BAR_SIZE = 84
local ZOOM_SIZE = 420

local entries = {}
for _, name in ipairs(modules "models.items") do
  local module = name ~= "models.items" and require(name) or {}
  for number, entry in pairs(module.items or {}) do entries[number] = entry end
end

-- `models`, `pictures` and `sizes` are lists that start with item 0. An empty name stands for none.
local items = { templates = {}, models = {}, pictures = {}, poses = {}, sizes = {} }

local function add_template(key, entry)
  local root = entry.model()
  root.name = "Item" .. key
  root[#root + 1] = C.Portrait({ picture = "items/" .. key }, entry.portrait or {})
  items.templates["Item/" .. key] = root
  return "Item/" .. key, "items/" .. key
end

local function pose_row(number, zoom)
  local pos, rot, scale = zoom.pos or { 0, 0, 0 }, zoom.rot or { 0, 0, 0 }, zoom.scale or 1
  return {
    itemno = number, x = pos[1], y = pos[2], z = pos[3], rx = rot[1], ry = rot[2], rz = rot[3],
    sx = scale, sy = scale, sz = scale,
  }
end

for number = 0, LAST_ITEM do
  local entry, row = entries[number] or {}, number + 1
  local size = entry.size or BAR_SIZE
  items.models[row], items.pictures[row] = "", ""
  items.sizes[row] = { sizex = size, sizey = size, zoomsizex = ZOOM_SIZE, zoomsizey = ZOOM_SIZE }
  items.poses[row] = pose_row(number, entry.zoom or {})
  if entry.model then items.models[row], items.pictures[row] = add_template(number, entry) end
  if entry.ring then add_template(number .. "_ring", entry.ring) end
end

-- An item's model for the room, with the given name and pose.
function items.model(number, placement) return tables.merge(entries[number].model(), placement) end

-- The `picture` and `size` that show an item in the bar.
function items.look(number) return { picture = items.pictures[number + 1], size = items.sizes[number + 1].sizex } end

-- The same for the inner ring of a coin.
function items.ring_look(number)
  local ring = (entries[number] or {}).ring
  return ring and { picture = "items/" .. number .. "_ring", size = items.look(number).size * ring.share } or {}
end

return items
