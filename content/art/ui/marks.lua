-- What points things out: padlocks, the hint ring, the hand, the arrow and the guide marks.
local palette = require "lib.palette"
local svg = require "lib.svg"
local theme = require "lib.theme"

local shadowed = theme.shadowed
local EDGE = "#6B3A14"

local function padlock(shackle, paint)
  return theme.picture(100, 100, {
    shadowed {
      svg.line(shackle, "#3A3640", 12), svg.line(shackle, palette.silver, 8),
      svg.rect(-27, -8, 54, 45, svg.inked(theme.GOLD, EDGE, 2), 10),
    },
    svg.rect(-21, -2, 42, 33, svg.inked(paint, EDGE, 1), 6),
    svg.circle(0, 10, 5.5, theme.cream), svg.path("M-2.2 12L-4 24H4L2.2 12Z", theme.cream),
  })
end

-- Bright on a dark edge, so that it shows on any wall.
local function ring()
  local function band(color, width) return svg.circle(0, 0, 109, svg.stroke(color, width)) end
  return theme.picture(256, 256, {
    theme.blurred(band("#2A0C0E", 26)), band("#E5352B", 19), band("#FFF", 7),
  })
end

local HAND = "M-9 34V0C-9 -12 9 -12 9 0V22C11 14 23 15 24 25C27 18 38 20 38 30C42 24 51 27 51 36V52C51 64 46 68 44 76"
  .. "H2C-4 66 -18 58 -28 42C-33 32 -22 26 -15 35L-9 42Z"

-- The fingertip is the middle of the picture.
local function hand(tapping)
  return theme.picture(200, 200, {
    tapping and {
      svg.circle(0, 0, 23, svg.stroke(theme.dark, 8)), svg.circle(0, 0, 23, svg.stroke(theme.glow, 5)),
      svg.faded(0.7, svg.circle(0, 0, 36, svg.stroke(theme.glow, 3))),
    },
    svg.at(0, 0, {
      shadowed {
        svg.path(HAND, svg.inked(palette.white, theme.dark, 3)),
        svg.rect(-2, 73, 50, 14, svg.inked(theme.MAROON, theme.dark, 3), 5),
      },
      svg.line("M9 22V36M24 25V38M38 30V40", theme.dark, 2.4), svg.circle(37, 80, 3, theme.gold),
    }, tapping and 0.9 or 0.96, -18),
  })
end

-- Points right.
local function arrow(width)
  local tail, neck, tip = 12 - width / 2, width / 2 - 46, width / 2 - 10
  local shape = ("M%g -11H%gV-28L%g 0L%g 28V11H%gZ"):format(tail, neck, tip, neck, tail)
  return theme.picture(width, 80, {
    shadowed(svg.path(shape, svg.inked(theme.dark, theme.dark, 9))),
    svg.path(shape, svg.inked(theme.GOLD, "#FFEAA8", 2.5)),
  })
end

-- White where it is to be tinted.
local function guide_mark()
  return theme.picture(48, 48, {
    svg.radial("bead", { "#FFF", "#FFF", "#C4C4C4" }),
    shadowed(svg.circle(0, 0, 16, svg.inked("url(#bead)", theme.dark, 3))),
  })
end

return {
  pictures = {
    ["ui/lock"] = padlock("M-16 -6V-18A16 16 0 0 1 16 -18V-6", theme.MAROON),
    ["ui/unlock"] = padlock("M-16 -6V-27A16 16 0 0 1 16 -27V-23", theme.TEAL),
    ["ui/ring"] = ring(),
    ["ui/hand"] = hand(false),
    ["ui/hand_tap"] = hand(true),
    ["ui/arrow"] = arrow(100),
    ["ui/long_arrow"] = arrow(160),
    ["ui/guide_mark"] = guide_mark(),
  },
}
