-- Pictures of the layers and boards: floor signs, the maker's mark, the clear screen's ribbon and the album's parts.
local palette = require "lib.palette"
local svg = require "lib.svg"
local theme = require "lib.theme"

local SPARKLE = "M0 -10Q1 -1 10 0Q1 1 0 10Q-1 1 -10 0Q-1 -1 0 -10"

-- The floor's name beside a little tower in which that storey is lit. Storey 0 is the basement.
local function floor_sign(name, storey)
  local function level(index)
    local lit = index - 1 == storey
    return svg.rect(-37, 19.5 - index * 6.6, 16, 5, lit and theme.lamp or "#B06A60", 1)
  end
  return theme.picture(104, 65, {
    theme.shadowed(theme.plate(96, 54, 16, 0, theme.GOLD)), theme.plate(96, 54, 16, 3.5, theme.MAROON),
    svg.path("M-38 -15V-20H-34.4V-18H-30.8V-20H-27.2V-18H-23.6V-20H-20V-15Z", "#B06A60"),
    svg.times(5, level), svg.line("M-40 12.1H-18", theme.gold, 1),
    svg.text(12, 0, #name > 2 and 26 or 32, name, theme.cream),
  })
end

-- Orvane's mark: a weather vane whose arrow runs through a golden O.
local function maker_mark()
  return {
    svg.circle(0, 0, 46, svg.inked(palette.night, theme.GOLD, 4)),
    svg.line("M0 -32V34M-13 34H13", palette.cream, 3.5), svg.at(0, -33, svg.path(SPARKLE, palette.cream), 0.8),
    svg.circle(0, 2, 16, svg.inked(palette.night, theme.GOLD, 7)),
    svg.at(0, 2, {
      svg.line("M-28 0H26", palette.turquoise, 4),
      svg.path("M38 0L24 -8V8ZM-22 0L-29 -9H-38L-32 0L-38 9H-29Z", palette.turquoise),
    }, 1, -14),
  }
end

local function maker_banner()
  local lettering = { font_family = "Noto Serif", font_weight = "bold", font_size = 40, letter_spacing = 4 }
  return theme.picture(320, 80, {
    theme.plate(316, 76, 38, 0, theme.GOLD), theme.plate(316, 76, 38, 2.5, "#16244A"),
    svg.at(-119, 0, maker_mark(), 0.66),
    svg.at(-74, 14, svg.element("text", lettering, "ORVANE", palette.cream)),
  })
end

local function shade()
  return svg.picture(8, 256, {
    svg.gradient("shade", { "#120A2000", "#120A2030", "#120A2080", "#120A20B8", "#120A20D8" }),
    svg.rect(0, 0, 8, 256, "url(#shade)"),
  })
end

-- Thickest round the ribbon, and thinning out down both sides.
local function confetti()
  local colors = { palette.gold, palette.pink, palette.turquoise, palette.cream, palette.coral, palette.sky }
  return svg.times(84, function(index)
    local across, down = index * 0.618034 % 1, index * 0.754878 % 1
    local side = index % 2 * 2 - 1
    local y = -380 + 620 * down * down
    local x = side * (y < -190 and 20 + 360 * across or 390 - 150 * across)
    local color = colors[index % #colors + 1]
    local piece = index % 3 == 0 and svg.path(SPARKLE, theme.lamp) or svg.rect(-6, -3, 12, 6, color, 1.5)
    return svg.at(x, y, piece, 0.7 + index % 5 * 0.16, index % 3 == 0 and 0 or index * 47)
  end)
end

local function ribbon()
  local cloth = svg.inked(theme.MAROON, theme.GOLD, 4)
  return {
    svg.mirror {
      svg.path("M200 -22H304L280 20L304 62H200Z", svg.inked("#5A1F22", theme.GOLD, 4)),
      svg.path("M200 62L246 44H200Z", "#2A0C0E"),
    },
    svg.path("M-246 -44Q0 -58 246 -44V44Q0 52 -246 44Z", cloth),
    svg.line("M-236 -35Q0 -49 236 -35M-236 35Q0 43 236 35", theme.gold, 1.2),
  }
end

local function congratulations()
  local function star(x, y, size, turn)
    local points = "M0 -21L6 -8L20 -6.5L9.5 3L12.5 17L0 10L-12.5 17L-9.5 3L-20 -6.5L-6 -8Z"
    return svg.at(x, y, svg.path(points, svg.inked(theme.GOLD, "#FFEAA8", 2)), size, turn)
  end
  return theme.picture(800, 800, {
    confetti(), svg.at(0, -262, ribbon()), star(0, -346, 2, 0), svg.mirror(star(74, -334, 1.3, 14)),
  })
end

local function finder_corner()
  local shape = "M-28 30V-14Q-28 -28 -14 -28H30"
  return theme.picture(72, 72, { svg.line(shape, theme.dark, 11), svg.line(shape, theme.cream, 6) })
end

-- Stands in for a file that is no picture.
local function no_picture()
  return theme.picture(256, 256, {
    svg.rect(-128, -128, 256, 256, theme.faint),
    svg.rect(-70, -56, 140, 112, svg.stroke("#A8875C", 8), 12),
    svg.path("M-56 42L-20 -6L6 24L26 6L56 42Z", "#A8875C"), svg.circle(34, -24, 11, "#A8875C"),
    svg.line("M-76 76L76 -76", theme.faint, 24), svg.line("M-76 76L76 -76", theme.maroon, 9),
  })
end

return {
  pictures = {
    ["ui/floor/4f"] = floor_sign("4F", 4), ["ui/floor/3f"] = floor_sign("3F", 3), ["ui/floor/2f"] = floor_sign("2F", 2),
    ["ui/floor/1f"] = floor_sign("1F", 1), ["ui/floor/b1f"] = floor_sign("B1F", 0),
    ["ui/maker_mark"] = theme.picture(100, 100, maker_mark()),
    ["ui/maker_banner"] = maker_banner(),
    ["ui/shade"] = shade(),
    ["ui/congratulations"] = congratulations(),
    ["ui/finder_corner"] = finder_corner(),
    ["ui/no_picture"] = no_picture(),
  },
}
