-- Vectors are plain lists of two or three numbers. Angles are degrees.
local vector = {}

function vector.sin(degrees) return math.sin(math.rad(degrees)) end
function vector.cos(degrees) return math.cos(math.rad(degrees)) end

-- The number that lies `t` of the way from a to b.
function vector.mix(a, b, t) return a + (b - a) * t end

local function each(a, compute)
  local result = {}
  for axis = 1, #a do result[axis] = compute(axis) end
  return result
end

function vector.add(a, b) return each(a, function(i) return a[i] + b[i] end) end
function vector.sub(a, b) return each(a, function(i) return a[i] - b[i] end) end
function vector.scale(a, factor) return each(a, function(i) return a[i] * factor end) end
function vector.lerp(a, b, t) return each(a, function(i) return vector.mix(a[i], b[i], t) end) end

function vector.dot(a, b) return a[1] * b[1] + a[2] * b[2] + (a[3] or 0) * (b[3] or 0) end
function vector.length(a) return math.sqrt(vector.dot(a, a)) end
function vector.distance(a, b) return vector.length(vector.sub(a, b)) end
function vector.unit(a) return vector.scale(a, 1 / vector.length(a)) end

function vector.cross(a, b)
  return { a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1] }
end

-- The point at a compass yaw (0 is +z, 90 is +x) and distance from the y axis.
function vector.polar(yaw, distance, y) return { vector.sin(yaw) * distance, y or 0, vector.cos(yaw) * distance } end

-- A point turned about the y axis.
function vector.turn(a, yaw)
  local sin, cos = vector.sin(yaw), vector.cos(yaw)
  return { a[1] * cos + a[3] * sin, a[2], a[3] * cos - a[1] * sin }
end

-- A point turned by Euler angles: about z, then x, then y.
function vector.rotate(a, rot)
  local sin_z, cos_z, sin_x, cos_x = vector.sin(rot[3]), vector.cos(rot[3]), vector.sin(rot[1]), vector.cos(rot[1])
  local x, y = a[1] * cos_z - a[2] * sin_z, a[1] * sin_z + a[2] * cos_z
  return vector.turn({ x, y * cos_x - a[3] * sin_x, y * sin_x + a[3] * cos_x }, rot[2])
end

-- The Euler angles that turn +z into a direction.
function vector.aim(direction)
  local x, y, z = table.unpack(direction)
  return { -math.deg(math.atan(y, math.sqrt(x * x + z * z))), math.deg(math.atan(x, z)), 0 }
end

-- The point `t` (0 to 1) of the way along the smooth curve through `points`: the curve that a tube follows.
function vector.along(points, t)
  local span = math.max(1, math.min(math.floor(t * (#points - 1)) + 1, #points - 1))
  local s = t * (#points - 1) - span + 1
  local b, c = points[span], points[span + 1]
  local a, d = points[span - 1] or vector.lerp(c, b, 2), points[span + 2] or vector.lerp(b, c, 2)
  return each(b, function(i)
    local bend, twist = 2 * a[i] - 5 * b[i] + 4 * c[i] - d[i], 3 * (b[i] - c[i]) + d[i] - a[i]
    return b[i] + s * (c[i] - a[i] + s * (bend + s * twist)) / 2
  end)
end

return vector
