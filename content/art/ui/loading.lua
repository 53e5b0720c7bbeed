-- Behind the loading bar: the frozen tower against a night sky, over the dunes.
local svg = require "lib.svg"

local WIDTH, HEIGHT = 900, 1400
local STONE, ICE, WINDOW = "#171536", "#A8E4FF", "#FFD27A"
local STOREYS, STOREY_HEIGHT = 4, 92

-- Spread by the golden ratio, which leaves no clumps.
local stars = svg.times(130, function(index)
  local x, y = index * 0.618034 % 1 * WIDTH, (index * index * 0.0731 % 1) ^ 1.3 * 900
  return svg.circle(x, y, 0.9 + index % 4 * 0.45, { fill = "#FFF3D0", opacity = 0.35 + index % 5 * 0.15 })
end)

local function icicles(half_width)
  local count = half_width // 7
  return svg.times(count, function(index)
    local x = (2 * (index - 0.5) / count - 1) * half_width
    return svg.polygon({ { x - 7, 0 }, { x + 7, 0 }, { x, 11 + index * 7 % 5 * 5 } }, ICE)
  end)
end

-- A tapering storey with lit windows, under a cornice hung with ice.
local function storey(index)
  local half, top = 128 - 13 * index, -STOREY_HEIGHT
  return svg.at(0, (1 - index) * STOREY_HEIGHT, {
    svg.polygon({ { -half, 1 }, { half, 1 }, { half - 8, top }, { 8 - half, top } }, STONE),
    svg.row(3, -half / 2, -22, half / 2, svg.path("M-8 0V-24Q0 -36 8 -24V0Z", WINDOW)),
    svg.at(0, top + 8, { svg.faded(0.85, icicles(half)), svg.rect(-half - 4, -10, 2 * half + 8, 11, "#DDF4FF", 5) }),
  })
end

local picture = svg.picture(WIDTH, HEIGHT, {
  svg.gradient("sky", { "#0E1233", "#1A2158", "#3A3578", "#B5687A", "#F0A868" }),
  svg.gradient("sand", { "#5A3050", "#24132A", "#160C1C" }),
  svg.radial("glow", { "#BFE6FFA0", "#8FB8FF38", "#8FB8FF00" }),
  svg.rect(0, 0, WIDTH, 1060, "url(#sky)"),
  stars,
  svg.circle(450, 780, 360, "url(#glow)"),
  svg.path("M60 1010L190 880L320 1010ZM610 1010L700 920L790 1010Z", "#6A4070"),
  svg.path("M0 990Q200 950 420 1000T900 975V1100H0Z", "#7A4462"),
  svg.at(450, 1020, { svg.times(STOREYS, storey), svg.path("M-52 -370L0 -440L52 -370Z", STONE) }),
  svg.path("M0 1050Q240 985 470 1012T900 1040V1400H0Z", "url(#sand)"),
})

return { pictures = { ["ui/loading"] = picture } }
