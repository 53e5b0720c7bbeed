-- What the tiles of a lock show before it is touched, and the plate that covers this while it is being worked.
local palette = require "lib.palette"
local svg = require "lib.svg"

local function character(text) return svg.picture(100, 100, svg.text(50, 50, 84, text, palette.ink)) end

return {
  pictures = {
    ["lock/letter"] = character "A",
    ["lock/digit"] = character "0",
    ["lock/plate"] = svg.picture(100, 100, {
      svg.gradient("sheen", { "#FFFFFF", "#F6F4F2", "#DEDAD6" }), svg.rect(0, 0, 100, 100, "url(#sheen)", 8),
    }),
  },
}
