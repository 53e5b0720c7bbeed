-- A thought bubble.
local palette = require "lib.palette"
local svg = require "lib.svg"

local function cloud(radius, color)
  return svg.at(100, 100, { svg.ring(10, svg.circle(0, -68, radius, color)), svg.circle(0, 0, 72, color) })
end

return {
  pictures = { ["ui/bubble"] = svg.picture(200, 200, { cloud(31, palette.wine), cloud(27, palette.white) }, 2) },
}
