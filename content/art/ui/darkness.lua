-- The dark of the unlit basement, with a pool of torchlight in it. Each picture is square, and spans the tallest band.
local svg = require "lib.svg"

local SIDE = 512

-- `rings` lists { share of the radius, colour, opacity }.
local function darkness(radius, rings)
  local area = { id = "dark", gradientUnits = "userSpaceOnUse", cx = SIDE / 2, cy = SIDE / 2, r = radius }
  local stops = svg.times(#rings, function(index)
    local offset, color, opacity = table.unpack(rings[index])
    return svg.element("stop", { offset = offset, stop_color = color, stop_opacity = opacity })
  end)
  return svg.picture(SIDE, SIDE, {
    svg.element("radialGradient", area, stops), svg.rect(0, 0, SIDE, SIDE, "url(#dark)"),
  })
end

local function torchlight(radius)
  return darkness(radius, {
    { 0, "#FF9A3C", 0.08 }, { 0.42, "#8A3A10", 0.16 }, { 0.64, "#24100A", 0.5 }, { 0.82, "#0A0610", 0.82 },
    { 1, "#05040C", 0.94 },
  })
end

return { pictures = { ["ui/darkness/wide"] = torchlight(165), ["ui/darkness/narrow"] = torchlight(135) } }
