-- The faces of a lock's tiles, one for each letter and digit, and the plate that covers them while the lock is
-- being worked. The names are those of models.props.emblems.
local palette = require "lib.palette"
local svg = require "lib.svg"

local function character(text) return svg.picture(100, 100, svg.text(50, 50, 84, text, palette.ink)) end

local pictures = {
  ["lock/plate"] = svg.picture(100, 100, {
    svg.gradient("sheen", { "#FFFFFF", "#F6F4F2", "#DEDAD6" }), svg.rect(0, 0, 100, 100, "url(#sheen)", 8),
  }),
}
for kind, characters in pairs { letter = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", digit = "0123456789" } do
  for character_text in characters:gmatch "." do
    pictures["lock/" .. kind .. "/" .. character_text] = character(character_text)
  end
end

return { pictures = pictures }
