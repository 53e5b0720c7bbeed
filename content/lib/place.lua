-- Putting nodes somewhere. A prop stands on y = 0 with its front towards -z, so it faces a camera of yaw 0; a thing for
-- a wall has its back at z = 0. Wherever these take `rot`, a single number is a yaw.
local tables = require "lib.tables"
local vector = require "lib.vector"

local place = {}

place.NODE_FIELDS = { name = true, tag = true, pos = true, rot = true, scale = true, active = true, layer = true }

local function euler(rot) return type(rot) == "number" and { 0, rot, 0 } or rot end

-- A node, or a function that makes one.
local function made(node, ...)
  if type(node) ~= "function" then return node end
  return node(...) or false
end

-- A group that holds `node` at a pose.
function place.at(pos, node, rot, scale) return { pos = pos, rot = euler(rot), scale = scale, node } end

-- A copy of a tree whose curves are finer (above 1, for close-ups) or coarser.
function place.detail(node, factor)
  if not node or node.class then return node end
  local copy = tables.merge(node, tables.map(node, function(child) return place.detail(child, factor) end))
  if node.shape then copy.shape = tables.merge(node.shape, { detail = (node.shape.detail or 1) * factor }) end
  return copy
end

-- What a prop function returns: its parts, with the caller's name, tag, pose, `detail`, children and components.
function place.prop(options, parts)
  local node = tables.join(options.detail and place.detail(parts, options.detail) or parts, options)
  for field in next, place.NODE_FIELDS do node[field] = options[field] end
  node.rot = euler(node.rot)
  return node
end

-- `count` nodes turned evenly about y, the first by `start`. `node` may be a function of the index.
function place.ring(count, node, start)
  return tables.times(count, function(index)
    return { rot = { 0, (start or 0) + 360 * (index - 1) / count, 0 }, made(node, index) }
  end)
end

-- Like `ring`, but clockwise about z, as on a dial.
function place.dial(count, node, start)
  return tables.times(count, function(index)
    return { rot = { 0, 0, -(start or 0) - 360 * (index - 1) / count }, made(node, index) }
  end)
end

-- `count` nodes centred on the origin, `step` apart (a vector, or a distance along x).
function place.row(count, step, node)
  step = type(step) == "number" and { step, 0, 0 } or step
  return tables.times(count, function(index)
    return { pos = vector.scale(step, index - (count + 1) / 2), made(node, index) }
  end)
end

-- Columns from the left and rows from the top, centred, `step` = { x, y } apart. `node` may be a function of both.
function place.grid(columns, rows, step, node)
  return place.row(rows, { 0, -step[2], 0 }, function(row)
    return place.row(columns, step[1], function(column) return made(node, column, row) end)
  end)
end

-- A node and its mirror image across x (or across "y" or "z").
function place.mirror(node, axis)
  local scale = { axis and axis ~= "x" and 1 or -1, axis == "y" and -1 or 1, axis == "z" and -1 or 1 }
  return { node, { scale = scale, node } }
end

-- A node at the four corners (+-x, +-z).
function place.corners(x, z, node) return place.mirror(place.mirror(place.at({ x, 0, -z }, node)), "z") end

return place
