-- The tap area over a character who wants an `item`: two small puffs rise from `head` (a canvas point), and then a
-- bubble that shows it. Handing it over sets the `event`, sends a tagged message (`send`) and leads `to` a screen.
local C = require "lib.component"
local canvas = require "lib.canvas"
local vector = require "lib.vector"

return function(given)
  local function puff(index, size, offset, contents)
    return canvas.image {
      name = "FukidashiImage" .. index, picture = "ui/bubble", size = size, pos = vector.add(given.head, offset),
      contents or false,
    }
  end
  return canvas.button {
    name = "Use" .. given.item, size = { 460, 640 }, pos = { 0, 70 }, onTap = "OnItemButton",
    C.FukidashiController {
      m_WatasuItemNo = given.item, m_EventNo = given.event, m_OnMoveScreen = true, m_ScreenNo = given.to,
      m_OnSendMessage = true, m_TagName = given.send.tag, m_SendMessage = given.send.method,
    },
    canvas.group {
      name = "FukidashiObj", puff(1, 30, { 0, 0 }), puff(2, 52, { 32, 40 }),
      puff(3, 190, { 90, 152 }, canvas.image { picture = "items/" .. given.item, size = 130 }),
    },
  }
end
