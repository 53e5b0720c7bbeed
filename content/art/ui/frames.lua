-- Boards, bars, cells and slider parts. Those with corners in the theme are stretched in nine slices.
local palette = require "lib.palette"
local svg = require "lib.svg"
local theme = require "lib.theme"

local plate, shadowed = theme.plate, theme.shadowed
local GOLD, MAROON, CREAM = theme.GOLD, theme.MAROON, theme.CREAM
local PAPER, BRONZE = "#FAEDCF", "#8A5420"

-- `draw(side)` fills a square of that side.
local function frame(kind, draw)
  local size = 2 * theme.CORNERS[kind] + theme.MIDDLE
  return theme.picture(size, size, draw(size - 2 * theme.MARGIN))
end

-- Stands on the origin and opens upwards.
local function lotus()
  local function petal(turn, color)
    return svg.at(0, 0, svg.path("M0 0Q-8 -17 0 -35Q8 -17 0 0", svg.inked(color, "#D9A648", 1.1)), 1, turn)
  end
  return {
    petal(-20, palette.lapis), petal(20, palette.lapis), petal(-41, palette.teal), petal(41, palette.teal),
    petal(0, palette.teal),
  }
end

local function jewel(radius, color)
  return {
    svg.circle(0, 0, radius, svg.inked(GOLD, BRONZE, 1)),
    svg.circle(0, 0, radius * 0.66, svg.inked(color, BRONZE, 0.8)),
    svg.faded(0.55, svg.circle(-radius * 0.2, -radius * 0.25, radius * 0.18, "#FFF")),
  }
end

-- Parchment in a maroon and gold frame, with a lotus in each corner.
local function board(side)
  local corner = svg.at(0, -(side / 2 - 22) * math.sqrt(2), { svg.at(0, 3, lotus(), 1.12, 180), jewel(11, theme.TEAL) })
  return {
    shadowed(plate(side, side, 30, 0, GOLD)),
    plate(side, side, 30, 5, svg.inked(MAROON, "#54201C", 1)),
    plate(side, side, 34, 17, GOLD),
    plate(side, side, 34, 20, svg.inked("#E9D0A0", BRONZE, 1)),
    theme.blurred(plate(side, side, 40, 27, PAPER)),
    plate(side, side, 36, 29, svg.stroke("#D9B878", 1.3)),
    svg.ring(4, corner, 45),
  }
end

-- The maroon bar that holds the items.
local function panel(side)
  return { shadowed(plate(side, side, 28, 0, GOLD)), plate(side, side, 28, 4.7, svg.inked(MAROON, "#54201C", 1)) }
end

-- A plain card of parchment.
local function sheet(side)
  return { shadowed(plate(side, side, 20, 0, GOLD)), plate(side, side, 20, 3.5, svg.inked(PAPER, BRONZE, 1)) }
end

-- A wide button; only its length is stretched.
local function pill(paint)
  local corner = theme.CORNERS.pill
  local width, height = 2 * corner + theme.MIDDLE - 2 * theme.MARGIN, 2 * (corner - theme.MARGIN)
  return theme.picture(width + 2 * theme.MARGIN, 2 * corner, {
    shadowed(plate(width, height, height / 2, 0, GOLD)),
    plate(width, height, height / 2, 4.7, svg.inked(paint, "#54201C", 1.2)),
    svg.faded(0.17, svg.line("M-43 -13Q-35 -25 -20 -25H20Q35 -25 43 -13", "#FFF", 3)),
  })
end

-- A sun between spread wings, to crown a board.
local function crest()
  local function feathers(count, length, color)
    return svg.times(count, function(i)
      local reach = length * (1 - (count - i) * 0.13)
      local feather = ("M0 -5Q%g -9 %g -3Q%g 8 0 5Z"):format(reach * 0.7, reach, reach * 0.8)
      local paint = svg.inked(color, color == GOLD and BRONZE or theme.lamp, 1.3)
      return svg.at(8, 0, svg.path(feather, paint), 1, (count - i) * 6.5 - 7)
    end)
  end
  local wing = { feathers(4, 122, palette.lapis), feathers(4, 90, theme.TEAL), feathers(4, 56, GOLD) }
  return theme.picture(280, 84, svg.at(0, -4, shadowed { svg.mirror(wing), jewel(23, palette.coral) }))
end

local function divider()
  local arm = { svg.path("M26 -1.6L196 0L26 1.6Z", "#C8963E"), svg.path("M13 0L18 -4L23 0L18 4Z", theme.maroon) }
  local gem = svg.path("M-9 0L0 -9L9 0L0 9Z", svg.inked(theme.TEAL, "#C8963E", 2))
  return theme.picture(400, 24, { svg.mirror(arm), gem })
end

local function groove(paint, rim)
  return theme.picture(72, 24, { plate(72, 24, 12, 1, rim), plate(72, 24, 12, 3.5, paint) })
end

local function marker(body)
  return theme.picture(48, 48, {
    svg.circle(0, 0, 21, GOLD), svg.circle(0, 0, 17.5, svg.inked(CREAM, BRONZE, 1)), body,
  })
end

return {
  pictures = {
    ["ui/board"] = frame("board", board),
    ["ui/panel"] = frame("panel", panel),
    ["ui/sheet"] = frame("sheet", sheet),
    -- White, for tinting.
    ["ui/rounded"] = frame("sheet", function(side) return plate(side, side, 20, 0, "#FFF") end),
    ["ui/outline"] = frame("sheet", function(side) return plate(side, side, 20, 2.5, svg.stroke("#FFF", 5)) end),
    ["ui/pill_maroon"] = pill(MAROON),
    ["ui/pill_teal"] = pill(theme.DEEP_TEAL),
    ["ui/pill_cream"] = pill(CREAM),
    ["ui/crest"] = crest(),
    ["ui/divider"] = divider(),
    ["ui/cell"] = theme.picture(100, 100, plate(100, 100, 18, 1.5, svg.inked(CREAM, theme.dark, 2.4))),
    -- An empty cell: a well sunk into the bar and shaded from above, plainly not a tile that holds something.
    ["ui/socket"] = theme.picture(100, 100, {
      svg.gradient("well", { "#9C7A62", "#C9AE90", "#D6BEA0" }),
      plate(100, 100, 18, 1.5, svg.inked("url(#well)", theme.dark, 2.4)),
    }),
    ["ui/cell_frame"] = theme.picture(100, 100, plate(100, 100, 19, 3, svg.stroke("#FFF", 6))),
    ["ui/badge"] = theme.picture(40, 40, svg.circle(0, 0, 17.5, svg.inked(theme.cream, theme.maroon, 3))),
    ["ui/track"] = groove(theme.dark, GOLD),
    ["ui/fill"] = groove(theme.TEAL, GOLD),
    ["ui/handle"] = theme.picture(64, 64, { shadowed(svg.circle(0, 0, 24, GOLD)), jewel(24, MAROON) }),
    ["ui/unchecked"] = marker(false),
    ["ui/checked"] = marker {
      svg.circle(0, 0, 17.5, theme.TEAL), svg.line("M-9 0.5L-2.5 7L9 -6.5", palette.white, 4.6),
    },
  },
}
