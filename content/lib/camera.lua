-- Camera rows, worked out from what they look at and how wide they frame it.
local vector = require "lib.vector"

local camera = {}

camera.ROOM_FOV = 66
camera.CLOSE_FOV = 44

local ASPECT = 9 / 16

local function half_height(fov) return math.tan(math.rad(fov) / 2) end
local function fov_of(half) return 2 * math.deg(math.atan(half)) end

-- The taller bands see more above and below, and just as much to the sides.
local function fov_on(height_over_width, fov) return fov_of(half_height(fov) * height_over_width * ASPECT) end

local function from_two_points(v)
  local dx, dy, dz = v.at[1] - v.from[1], v.at[2] - v.from[2], v.at[3] - v.from[3]
  local level = math.sqrt(dx * dx + dz * dz)
  local fov = v.width and fov_of(v.width / 2 / ASPECT / math.sqrt(level * level + dy * dy)) or v.fov
  return v.from, math.deg(math.atan(-dy, level)), math.deg(math.atan(dx, dz)), fov or camera.CLOSE_FOV
end

local function from_framing(v)
  local fov, pitch, yaw = v.fov or camera.CLOSE_FOV, v.pitch or 0, v.yaw
  local distance = v.width / 2 / ASPECT / half_height(fov)
  local level = distance * math.cos(math.rad(pitch))
  local from = {
    v.at[1] - level * math.sin(math.rad(yaw)),
    v.at[2] + distance * math.sin(math.rad(pitch)),
    v.at[3] - level * math.cos(math.rad(yaw)),
  }
  return from, pitch, yaw, fov
end

-- A view, in one of three ways. `width` is how much of the room fits across the screen at the point `at`, and a
-- positive pitch looks down. Each may add `near` and `roll`.
--   view{ at =, width =, yaw =, pitch =, fov = }   the camera backs away until that much fits
--   view{ from =, at =, width = or fov = }         the camera stands at `from`
--   view{ from =, yaw =, pitch =, fov = }
function camera.view(v)
  local from, pitch, yaw, fov = v.from, v.pitch or 0, v.yaw, v.fov or camera.ROOM_FOV
  if v.at then from, pitch, yaw, fov = (v.from and from_two_points or from_framing)(v) end
  return { from = from, pitch = pitch, yaw = yaw, roll = v.roll or 0, fov = fov, near = v.near or 0.3 }
end

-- A view as a row of the camera sheet.
function camera.row(number, view)
  return {
    screen = number,
    posx = view.from[1], posy = view.from[2], posz = view.from[3],
    rotatex = view.pitch, rotatey = view.yaw, rotatez = view.roll,
    fov = view.fov, fov919 = fov_on(19.5 / 9, view.fov), fov12 = fov_on(2, view.fov),
    NearClipPlane = view.near,
  }
end

-- Makes a hall's main views, from `eye` high: each looks along a `yaw` from some way `behind` the hall's middle.
function camera.main_views(eye, usual_pitch)
  return function(yaw, behind, pitch)
    return camera.view { from = vector.polar(yaw, -behind, eye), yaw = yaw, pitch = pitch or usual_pitch }
  end
end

return camera
