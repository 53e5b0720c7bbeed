-- The interface's colours and paints, shared by its pictures and its widgets.
local palette = require "lib.palette"
local svg = require "lib.svg"

local theme = {
  maroon = palette.wine, dark = "#4D1A1B", cream = palette.cream, gold = palette.gold, glow = "#FFD25E",
  lamp = "#FFE28A", ink = palette.ink, faint = "#E6D1A6", veil = "#1A0C10B0",
  -- Paints for use within theme.picture.
  GOLD = "url(#gold)", MAROON = "url(#maroon)", CREAM = "url(#cream)", TEAL = "url(#teal)",
  DEEP_TEAL = "url(#deep_teal)", -- Dark enough to bear cream text.
  -- The room that every frame leaves round itself for its shadow.
  MARGIN = 10,
  -- The corners that stay whole when a frame is stretched, margin included. MIDDLE lies between them.
  CORNERS = { board = 96, panel = 42, sheet = 34, pill = 46 },
  MIDDLE = 40,
}

local ZOOM = 2
local FILTERED_AREA = { filterUnits = "userSpaceOnUse", x = -150, y = -150, width = 300, height = 300 }

local function filter(id, steps) return svg.element("filter", { id = id }, steps, FILTERED_AREA) end

local DEFINITIONS = svg.join {
  svg.gradient("gold", { "#FFEAA8", "#E6B04E", "#A86A26" }),
  svg.gradient("maroon", { "#A04440", theme.maroon, "#5A1F22" }),
  svg.gradient("teal", { "#4FB5AA", palette.teal, "#1A5C60" }),
  svg.gradient("deep_teal", { "#3FA59C", "#1F6F6C", "#1C6565", "#195A5C", "#14494E" }),
  svg.gradient("cream", { "#E0C698", "#F5E4C0", "#F8E9C8", "#FAEED0", "#FDF3DA" }),
  filter("soft", svg.element("feGaussianBlur", { stdDeviation = 2.6 })),
  filter("shade", {
    svg.element("feGaussianBlur", { ["in"] = "SourceAlpha", stdDeviation = 2.3 }),
    svg.element("feOffset", { dy = 2.8 }),
  }),
}

-- A picture whose origin is in its middle.
function theme.picture(width, height, body)
  return svg.picture(width, height, { DEFINITIONS, svg.at(width / 2, height / 2, body) }, ZOOM)
end

function theme.blurred(body) return svg.group({ filter = "url(#soft)" }, body) end
function theme.shadowed(body) return svg.join { svg.group({ filter = "url(#shade)", opacity = 0.55 }, body), body } end

-- A rounded rectangle about the origin, drawn `inset` smaller all round.
function theme.plate(width, height, radius, inset, style)
  return svg.rect(inset - width / 2, inset - height / 2, width - 2 * inset, height - 2 * inset, style,
    math.max(radius - inset, 1))
end

return theme
