-- The game's logo in Latin letters and in Japanese, and its icon: golden letters, frozen from above.
local palette = require "lib.palette"
local svg = require "lib.svg"

local WIDTH, HEIGHT = 620, 300
local BASELINE = 228
local ICE_HEIGHT = 0.56 -- Where the ice ends, in ems above the baseline.
local DEEP_WINE = "#3E1216"

local GRADIENTS = {
  svg.gradient("gold", { "#FFF6D0", "#FFDC80", "#EEB050", "#C9792C" }),
  svg.gradient("ice", { "#FFFFFF", "#D8F2FF", "#7FC8F0" }),
  svg.gradient("flame", { "#FF8A2A", "#FFC23C", "#FFF2B0" }),
  svg.radial("disc", { "#FFD9A0", "#F0703C", "#C23A24" }),
  svg.radial("glow", { "#FFD070CC", "#FFB04044", "#FFB04000" }),
}

-- One wing of the sun disc: three tiers of feathers.
local function wing()
  local function tier(count, length, width, color)
    return svg.times(count, function(index)
      local share = (count - index) / (count - 1)
      local reach = length * (0.42 + 0.58 * (1 - share))
      local feather = ("M0 0Q%g %g %g 0Q%g %g 0 0"):format(reach * 0.8, -width, reach, reach * 0.8, width)
      return svg.at(22, 2, svg.path(feather, svg.inked(color, DEEP_WINE, 2.2)), 1, -9 + share * 41)
    end)
  end
  return { tier(8, 215, 17, "#4470C0"), tier(7, 152, 15, "#3FA8A0"), tier(6, 92, 13, "url(#gold)") }
end

local function winged_sun()
  return {
    svg.mirror(wing()),
    svg.circle(0, 0, 37, svg.inked("url(#gold)", DEEP_WINE, 3)),
    svg.circle(0, 0, 27, svg.inked("url(#disc)", DEEP_WINE, 2)),
  }
end

-- The pink mouse, peeping over whatever stands in front of its chin.
local function mouse()
  local fur = svg.inked(palette.pink, DEEP_WINE, 3)
  return {
    svg.mirror { svg.circle(27, -30, 20, fur), svg.circle(27, -30, 12.5, "#DE6488") },
    svg.ellipse(0, 0, 31, 27, fur),
    svg.mirror {
      svg.ellipse(11, -5, 4, 5.5, palette.black), svg.circle(20, 7, 5, { fill = "#E8607E", opacity = 0.6 }),
      svg.line("M16 6l24 -4M16 10l23 4", palette.white, 1.4),
    },
    svg.circle(-12, -7, 1.5, "#FFF"), svg.circle(10, -7, 1.5, "#FFF"),
    svg.ellipse(0, 5, 4.6, 3.6, "#C8305C"),
    svg.line("M-7 12q3.5 4 7 0q3.5 4 7 0", DEEP_WINE, 1.8),
  }
end

local function flame()
  return {
    svg.circle(0, -22, 52, "url(#glow)"),
    svg.path("M0 0C-22 -3 -19 -24 -7 -36C-3 -41 0 -47 -1 -55C15 -42 28 -5 0 0", svg.inked("url(#flame)", DEEP_WINE, 3)),
    svg.path("M0 -4C-9 -6 -7 -16 0 -25C7 -16 9 -6 0 -4", "#FFFBE6"),
  }
end

local function sparkle(x, y, size)
  return svg.at(x, y, svg.path("M0 -10Q1 -1 10 0Q1 1 0 10Q-1 1 -10 0Q-1 -1 0 -10", "#FFF"), size)
end

-- The ice that lies on a letter, ending in icicles at the height `edge`.
local function ice_sheet(edge, seed)
  local teeth = svg.times(11, function(index)
    local drop = 4 + (index * 7 + seed * 5) % 4 * 5
    return ("q-4 0 -6 %d q-2 %d -6 %d"):format(drop, -drop, -drop)
  end)
  return svg.path(("M66 -120 V%g %s V-120 z"):format(edge, teeth), svg.inked("url(#ice)", "#4F9AD0", 1))
end

-- Letters along a shallow arch. Each is { text, x, size }, and `thawed` where no ice lies on it.
local function lettering(letters, font)
  local function each(draw)
    return svg.times(#letters, function(index)
      local letter = letters[index]
      local x = letter[2]
      local attributes = { font_family = font, font_weight = "bold", font_size = letter[3], text_anchor = "middle" }
      local function glyph(style) return svg.element("text", attributes, letter[1], style) end
      return svg.at(WIDTH / 2 + x, BASELINE + x * x / 3400, draw(glyph, letter, index), 1, x / 34)
    end)
  end
  local function outline(color, width) return each(function(glyph) return glyph(svg.inked(color, color, width)) end) end
  local function face(glyph, letter, index)
    local clip = "letter" .. index
    return {
      svg.at(0, 3, glyph(svg.inked("#9A5420", "#9A5420", 3))),
      glyph(svg.inked("url(#gold)", "url(#gold)", 3)),
      svg.element("mask", { id = clip }, glyph(svg.inked("#FFF", "#FFF", 4))),
      not letter.thawed and svg.group({ mask = "url(#" .. clip .. ")" }, ice_sheet(-letter[3] * ICE_HEIGHT, index)),
    }
  end
  return {
    svg.at(0, 7, svg.faded(0.45, outline("#140A20", 28))),
    outline(palette.gold, 26), outline(DEEP_WINE, 21), outline(palette.wine, 12), each(face),
  }
end

local function logo(letters, ornaments)
  return svg.picture(WIDTH, HEIGHT, {
    GRADIENTS,
    svg.at(WIDTH / 2, 82, winged_sun()),
    svg.at(74, 132, mouse(), 1, -12),
    letters, ornaments,
    sparkle(30, 196, 1.3), sparkle(252, 160, 1), sparkle(578, 176, 1.5), sparkle(560, 120, 0.7),
  }, 2)
end

-- The I is a candle: the one letter that the ice has not taken.
local LATIN = {
  { "T", -246, 108 }, { "A", -182, 86 }, { "R", -114, 86 }, { "N", -46, 86 },
  { "W", 41, 86 }, { "I", 113, 86, thawed = true }, { "C", 167, 86 }, { "K", 240, 100 },
}
local JAPANESE = {
  { "タ", -236, 104 }, { "ー", -150, 84 }, { "ン", -66, 92 }, { "ウ", 20, 92 },
  { "ィ", 92, 92, thawed = true }, { "ッ", 160, 92 }, { "ク", 238, 100 },
}

-- The frozen tower under the moon, and the mouse who began it all.
local function icon()
  return svg.picture(128, 128, {
    GRADIENTS,
    svg.gradient("night", { "#1B2558", "#4A4A94", "#C98088" }),
    svg.rect(3, 3, 122, 122, svg.inked("url(#night)", palette.gold, 5), 26),
    svg.circle(101, 27, 10, palette.cream), sparkle(22, 24, 0.6), sparkle(108, 58, 0.4),
    svg.path("M38 122L42 36H36V18H47V25H58V18H70V25H81V18H92V36H86L90 122z", svg.inked(palette.sand, DEEP_WINE, 2.5)),
    svg.path("M36 18H47V25H58V18H70V25H81V18H92V38l-5 16l-5 -13l-6 8l-5 -8l-7 20l-6 -20l-6 9l-5 -9l-6 15l-5 -18z",
      svg.inked("url(#ice)", "#2F6FA8", 2)),
    svg.at(64, 98, mouse(), 0.9),
  }, 2)
end

return {
  pictures = {
    ["ui/logo_latin"] = logo(lettering(LATIN, "Noto Serif"), svg.at(WIDTH / 2 + 117, 160, flame(), 1, 3)),
    ["ui/logo_japanese"] = logo(lettering(JAPANESE, "Noto Sans CJK JP"), svg.at(WIDTH / 2 + 98, 172, flame(), 0.9, 3)),
    icon = icon(),
  },
}
