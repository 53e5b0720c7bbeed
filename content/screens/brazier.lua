-- What the screens of all braziers share. A brazier is given as
--   { fire = where it burns, yaw = the camera's, event = set when it is lit, message = "FireHibachi3F1" }
local camera = require "lib.camera"
local message = require "lib.message"
local tables = require "lib.tables"
local tap = require "lib.tap"
local vector = require "lib.vector"

local CRYSTALS, UNLIT_TORCH, BURNING_TORCH = 0, 14, 30
local TORCH_LIT = 117

local brazier = {}

-- The bowl, as the `box` of a tap area or of a hint's target.
function brazier.box(which) return { vector.add(which.fire, { 0, -0.1, 0 }), { 1.1, 0.9, 1.1 } } end

function brazier.view(which)
  return camera.view { at = vector.add(which.fire, { 0, -0.1, 0 }), width = 2.3, yaw = which.yaw, pitch = 22 }
end

-- Once it burns, its fire lights the torch.
local function kindle(which)
  return tap.take {
    item = BURNING_TORCH, event = TORCH_LIT, box = brazier.box(which),
    m_OnEnableEvent = which.event ~= nil, m_EnableEventNo = which.event,
    m_OnUseItem = true, m_UseItemNo = UNLIT_TORCH, m_OnDeleteUseItem = true,
  }
end

-- Its close-up, on which a crystal lights it. `entry` adds the screen's `back` and any further tap areas.
function brazier.screen(which, entry)
  local light = tap.use {
    item = CRYSTALS, event = which.event, cinema = true, box = brazier.box(which),
    send = message.gimmick("ShikakeHibachi", which.message),
  }
  return tables.merge({ view = brazier.view(which) }, entry, tables.join({ light, kindle(which) }, entry))
end

-- The close-up of one that burns from the start, and so has no event.
function brazier.burning(which, back) return { view = brazier.view(which), back = back, kindle(which) } end

-- The tap area, for a main view, that leads `to` that close-up.
function brazier.tap(which, to)
  return tap.go { to = to, box = { vector.add(which.fire, { 0, -0.7, 0 }), { 1.1, 2, 1.1 } } }
end

return brazier
