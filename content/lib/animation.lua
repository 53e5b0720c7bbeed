-- Keyframed states for a tree of rigid parts.
--
--   animation.animated(tree, { nod = { length = 1, loop = true, animation.wave("Head", { 10, 0, 0 }, 1) } }, "nod")
--
-- A state lists tracks, and may have `length`, `loop`, `next` (the state that follows), `blend` (seconds that a
-- transition into it takes), `on` (trigger = state) and `events` ({ time, message }). Tracks call parts by their names,
-- and add up.
--
-- An offset says how far a part is from its authored pose: `{ 10, 0, 0, pos = { 0, 1, 0 }, scale = 2 }` turns it by
-- Euler angles about its own axes, moves it and scales it; each is optional. A pose is a table of offsets by part.
local C = require "lib.component"
local tables = require "lib.tables"
local vector = require "lib.vector"

local animation = {}

local ZERO, ONE = { 0, 0, 0 }, { 1, 1, 1 }

local function triple(value) return type(value) == "number" and { value, value, value } or value end

local PROPERTIES = {
  { name = "rotation", rest = ZERO, of = function(offset) return offset[1] and { table.unpack(offset, 1, 3) } end },
  { name = "position", rest = ZERO, of = function(offset) return offset.pos end },
  { name = "scale", rest = ONE, of = function(offset) return triple(offset.scale) end },
}

local function sorted_keys(map)
  local keys = {}
  for key in next, map do keys[#keys + 1] = key end
  table.sort(keys)
  return keys
end

-- The tracks of one part from `{ [time] = offset }`. `options`: `period` repeats them at their own pace, `lag` makes
-- them run behind, `linear` keeps their speed even.
function animation.keys(part, offsets, options)
  local tracks = {}
  for _, property in ipairs(PROPERTIES) do
    local used = false
    local keys = tables.map(sorted_keys(offsets), function(time)
      local value = property.of(offsets[time])
      used = used or value
      return { time, value or property.rest }
    end)
    if used then tracks[#tracks + 1] = tables.merge(options, { part = part, property = property.name, keys = keys }) end
  end
  return tracks
end

-- The tracks of all parts from `{ [time] = pose }`. `lags` gives the seconds by which loose parts trail behind.
function animation.poses(poses, lags)
  local parts = {}
  for _, pose in next, poses do parts = tables.merge(parts, pose) end
  return tables.map(sorted_keys(parts), function(part)
    local offsets = {}
    for time, pose in next, poses do offsets[time] = pose[part] or {} end
    return animation.keys(part, offsets, { lag = lags and lags[part] })
  end)
end

function animation.hold(pose) return animation.poses { [0] = pose } end

local function opposite(offset)
  local result = offset[1] and vector.scale(offset, -1) or {}
  result.pos = offset.pos and vector.scale(offset.pos, -1)
  result.scale = offset.scale and vector.sub({ 2, 2, 2 }, triple(offset.scale))
  return result
end

-- Swings for ever between an offset and its opposite, starting at the offset.
function animation.wave(part, offset, period, lag)
  local keys = { [0] = offset, [period / 2] = opposite(offset), [period] = offset }
  return animation.keys(part, keys, { period = period, lag = lag })
end

-- A swing that is set off at `start` and dies away.
function animation.wobble(part, offset, start, period)
  local keys = { [start] = {}, [start + period * 2] = {} }
  for swing, strength in ipairs { 1, -0.55, 0.28, -0.1 } do
    keys[start + period * (swing / 2 - 0.25)] = vector.scale(offset, strength)
  end
  return animation.keys(part, keys)
end

-- Turns round and round by `angles` in every `period`.
function animation.spin(part, angles, period)
  return animation.keys(part, { [0] = ZERO, [period] = angles }, { period = period, linear = true })
end

-- Shows and hides a part: `{ [time] = flag }`, or one flag for the whole state.
function animation.show(part, flags, options)
  flags = type(flags) == "boolean" and { [0] = flags } or flags
  local keys = tables.map(sorted_keys(flags), function(time) return { time, flags[time] } end)
  return tables.merge(options, { part = part, property = "active", keys = keys })
end

local function find_paths(node, prefix, paths)
  for _, child in ipairs(node) do
    if child and not child.class then
      if child.name then paths[child.name] = paths[child.name] or prefix .. child.name end
      find_paths(child, child.name and prefix .. child.name .. "/" or prefix, paths)
    end
  end
  return paths
end

-- The path to each named part of a tree.
function animation.paths(tree) return find_paths(tree, "", { ["."] = "." }) end

local function gather(list, paths, tracks)
  for _, item in ipairs(list) do
    if item and item.part then
      tracks[#tracks + 1] = tables.merge(item, { part = paths[item.part] or item.part })
    elseif item then
      gather(item, paths, tracks)
    end
  end
  return tracks
end

-- A copy of the tree with an Animator. It plays `first` by itself, if that is given.
function animation.animated(tree, states, first)
  local paths, settings = animation.paths(tree), {}
  for name, state in next, states do
    settings[name] = { tracks = gather(state, paths, {}) }
    for field, value in next, state do
      if type(field) == "string" then settings[name][field] = value end
    end
  end
  return tables.merge(tree, { [#tree + 1] = C.Animator { states = settings, first = first } })
end

return animation
