-- What the three faces share. They look along +z.
local animation = require "lib.animation"
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"

local face = {}

local INK = materials.paint("#22121A", 0.3)
local GLINT = materials.glow("#FFFFFF", 3)
local OPEN, SHUT = {}, { scale = { 1, 0.08, 1 } }

-- "Eyes", and the hidden "HappyEyes" and "SadEyes" that stand in for them. `pos` is the right one's; `size` its height.
function face.eyes(pos, size, yaw)
  local function pair(name, eye, active)
    local function at(side) return place.at({ pos[1] * side, 0, pos[3] }, eye, yaw * side, size) end
    return { name = name, active = active, pos = { 0, pos[2], 0 }, at(1), at(-1) }
  end
  local function closed(arch)
    local path = {
      { -0.4, -0.16 * arch, 0.05 }, { -0.22, 0.1 * arch, 0.14 }, { 0, 0.18 * arch, 0.16 }, { 0.22, 0.1 * arch, 0.14 },
      { 0.4, -0.16 * arch, 0.05 },
    }
    return shapes.tube { path = path, radius = { 0.06, 0.09, 0.06 }, steps = 2, material = INK }
  end
  local open = {
    shapes.ball { radius = { 0.41, 0.5, 0.22 }, sides = 16, material = INK },
    shapes.ball { radius = { 0.13, 0.14, 0.08 }, sides = 8, pos = { 0.12, 0.19, 0.17 }, material = GLINT },
    shapes.ball { radius = 0.06, sides = 6, pos = { -0.14, -0.14, 0.18 }, material = GLINT },
  }
  return { pair("Eyes", open), pair("HappyEyes", closed(1), false), pair("SadEyes", closed(-0.6), false) }
end

-- A blink, and a double one, in every `period`.
function face.blink(period)
  local first, second = period * 0.4, period - 0.6
  return animation.keys("Eyes", {
    [first] = OPEN, [first + 0.07] = SHUT, [first + 0.17] = OPEN,
    [second] = OPEN, [second + 0.07] = SHUT, [second + 0.17] = OPEN, [second + 0.26] = SHUT, [second + 0.38] = OPEN,
  }, { period = period })
end

-- Shows "HappyEyes" or "SadEyes" in place of the open ones: always, or as `{ [time] = flag }` says.
function face.close(eyes, flags)
  local open = {}
  for time, flag in next, flags or { [0] = true } do open[time] = not flag end
  return { animation.show(eyes, flags or true), animation.show("Eyes", open) }
end

return face
