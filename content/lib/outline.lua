-- Lists of { x, y } points, for extrusions and their holes. Angles run anticlockwise from +x.
local tables = require "lib.tables"
local vector = require "lib.vector"

local outline = {}

local function on_circle(radius, angle) return { radius * vector.cos(angle), radius * vector.sin(angle) } end

function outline.moved(points, x, y)
  return tables.map(points, function(point) return { point[1] + x, point[2] + y } end)
end

function outline.scaled(points, x, y)
  return tables.map(points, function(point) return { point[1] * x, point[2] * (y or x) } end)
end

function outline.arc(radius, from, to, steps)
  return tables.times(steps + 1, function(i) return on_circle(radius, vector.mix(from, to, (i - 1) / steps)) end)
end

-- With few sides, a regular polygon with a corner at the top.
function outline.circle(radius, sides)
  sides = sides or 20
  return tables.times(sides, function(i) return on_circle(radius, 90 + 360 * (i - 1) / sides) end)
end

-- Centred, with corners rounded by `radius` if given.
function outline.rect(width, height, radius)
  local x, y = width / 2 - (radius or 0), height / 2 - (radius or 0)
  local corners = { { x, y }, { -x, y }, { -x, -y }, { x, -y } }
  if not radius then return corners end
  return tables.join(table.unpack(tables.map(corners, function(corner, i)
    return outline.moved(outline.arc(radius, 90 * (i - 1), 90 * i, 4), corner[1], corner[2])
  end)))
end

-- Stands on y = 0, with a round top.
function outline.arch(width, height, steps)
  local top = outline.moved(outline.arc(width / 2, 0, 180, steps or 10), 0, height - width / 2)
  return tables.join({ { -width / 2, 0 }, { width / 2, 0 } }, top)
end

-- A part of a ring.
function outline.band(inner, outer, from, to, steps)
  return tables.join(outline.arc(outer, from, to, steps), outline.arc(inner, to, from, steps))
end

function outline.star(points, outer, inner)
  return tables.times(points * 2, function(i)
    return on_circle(i % 2 == 1 and outer or inner, 90 + 180 * (i - 1) / points)
  end)
end

-- A whole outline from its right half.
function outline.symmetric(half) return tables.join(half, tables.reversed(outline.scaled(half, -1, 1))) end

-- `count` points along the smooth curve through `points`.
function outline.smooth(points, count)
  return tables.times(count, function(i) return vector.along(points, (i - 1) / (count - 1)) end)
end

return outline
