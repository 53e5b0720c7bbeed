-- The pictures of the inventory bar and the zoom boards.
local motifs = require "art.motifs"
local svg = require "lib.svg"
local theme = require "lib.theme"

local SOCKETS = 8
local CARVED = "#BFA283" -- Barely darker than the floor of the empty cell, in which it is cut.

-- A wheel of light behind the selected item. It is white, for the cell to tint.
local halo = theme.picture(104, 104, {
  svg.radial("light", { "#FFFFFFFF", "#FFFFFFE0", "#FFFFFF90" }),
  svg.ring(16, svg.path("M-7.5 -41L0 -52L7.5 -41Z", svg.inked("#FFF", "#B87838", 1.4))),
  svg.circle(0, 0, 43, svg.inked("url(#light)", "#B87838", 2.4)),
  svg.ring(8, svg.path("M0 0L-8 -41H8Z", "#FFD9A0")),
})

-- Faint rays on the parchment, behind a zoomed item.
local sunburst = theme.picture(540, 540, {
  svg.element("radialGradient", { id = "rays", gradientUnits = "userSpaceOnUse", cx = 0, cy = 0, r = 268 }, {
    svg.element("stop", { offset = 0.2, stop_color = "#DDB068", stop_opacity = 0.75 }),
    svg.element("stop", { offset = 1, stop_color = "#DDB068", stop_opacity = 0 }),
  }),
  svg.circle(0, 0, 268, { fill = "url(#rays)", opacity = 0.55 }),
  svg.ring(20, svg.path("M0 0L-21 -268H21Z", "url(#rays)")),
})

local pictures = { ["ui/inventory/halo"] = halo, ["ui/inventory/sunburst"] = sunburst }
for index = 1, SOCKETS do
  local glyph = svg.at(0, 0, motifs.carved(index, CARVED), 1.3)
  pictures["ui/inventory/socket" .. index] = theme.picture(72, 72, svg.faded(0.6, glyph))
end

return { pictures = pictures }
