-- What all effects share. Each takes a prop's options (name, pos, rot, scale, active, children and components);
-- src/engine/particles/emitter.h lists the fields of an emitter.
local C = require "lib.component"
local place = require "lib.place"
local tables = require "lib.tables"

local effect = {}

-- Sizes over a life: swelling and shrinking again, and popping up to shrink slowly.
effect.TWINKLE = { 0, 1, 0.55, 0.9, 0 }
effect.POP = { 0.2, 1, 0.9, 0.7, 0.4, 0 }

-- Colours over a life: in quickly, out slowly. `opacity` is two hex digits.
function effect.fading(color, opacity)
  local full = color .. (opacity or "FF")
  return { color .. "00", full, full, color .. ("%02X"):format(tonumber(opacity or "FF", 16) // 2), color .. "00" }
end

-- An endless stream that is already under way on its first frame.
function effect.running(emitter) return tables.merge(emitter, { delay = -emitter.life[2] }) end

-- An object that plays for as long as it is there.
function effect.lasting(options, name, emitters)
  return place.prop(tables.merge({ name = name }, options), { C.ParticleSystem { emitters = emitters } })
end

-- An object that removes itself when it has played.
function effect.once(options, name, emitters)
  local node = effect.lasting(options, name, emitters)
  table.insert(node, C.FX_AutoDespawn {})
  return node
end

-- A stream: endless and already under way, or for `options.seconds`, after which it removes itself.
function effect.stream(options, name, emitters)
  if not options.seconds then return effect.lasting(options, name, tables.map(emitters, effect.running)) end
  local function limited(emitter) return tables.merge(emitter, { duration = options.seconds }) end
  return effect.once(options, name, tables.map(emitters, limited))
end

return effect
