-- Messages that screens and tap areas send. `delay` is in seconds, where the sender can wait.
local message = {}

-- To a child of the room's "ShikakeObj", or to something below it: gimmick("Shikake4F", "OpenTobira").
function message.gimmick(name, method, delay) return { gimmick = name, method = method, delay = delay } end

function message.tagged(tag, method, delay) return { tag = tag, method = method, delay = delay } end

function message.room(method, delay) return message.tagged("RoomController", method, delay) end

-- Shows the sign and the fires of the floor that the player is coming to: "3F".
function message.floor(floor, delay)
  return message.gimmick("ShikakeHibachi", "DispEffHibachiFire" .. floor .. "MoveScreen", delay)
end

-- Writes messages into settings. Each slot lists the names of a switch, a receiver, a method and maybe a delay;
-- `slots.tag` and `slots.gimmick` list the slots that the component has for each kind.
function message.fill(settings, messages, slots)
  if not messages then return end
  local used = { tag = 0, gimmick = 0 }
  for _, sent in ipairs(messages.method and { messages } or messages) do
    local kind = sent.gimmick and "gimmick" or "tag"
    used[kind] = used[kind] + 1
    local slot = assert((slots[kind] or {})[used[kind]], "no room for the message " .. sent.method)
    local switch, receiver, method, delay = table.unpack(slot)
    settings[switch], settings[receiver], settings[method] = true, sent[kind], sent.method
    if sent.delay then settings[assert(delay, sent.method .. " cannot be delayed here")] = sent.delay end
  end
end

-- A message that waits, if only for a frame, is lost if its sender's screen goes first.
function message.assert_in_time(method, delay, seconds_left)
  assert(not method or (delay or 0) < (seconds_left or 0), (method or "") .. " would be lost with its screen")
end

return message
