-- Each floor's ornament, as "ornament/SCHEME/NAME": frieze, skirting, column, ceiling, rug, carpet, banner, and the
-- strips jamb (glyphs, upright) and band (rosettes, lying).
local motifs = require "art.motifs"
local palette = require "lib.palette"
local svg = require "lib.svg"
local tables = require "lib.tables"

local rect, path, line, circle = svg.rect, svg.path, svg.line, svg.circle

local function flower(scheme)
  return motifs[scheme.motif](scheme.light, palette.mix(scheme.main, scheme.light, 0.25))
end
local function glyph_color(scheme, index) return tables.cycle({ scheme.second, scheme.accent, scheme.main }, index) end

local function weave(width, height)
  return svg.noise(width, height, { frequency = 0.7, color = "#33100D", opacity = 0.26 })
end

local drawings = {}

function drawings.frieze(scheme)
  local bud = { motifs.bud(palette.mix(scheme.accent, scheme.gold, 0.25), scheme.gold), circle(0, -65, 6, scheme.gold) }
  return svg.picture(256, 128, {
    rect(0, 0, 256, 128, scheme.deep), motifs.blocks(scheme, 0, 256, 15, 12), motifs.blocks(scheme, 113, 256, 15, 12),
    svg.row(4, 0, 98, 64, line("M0 0q32 18 64 0", scheme.gold, 3)),
    svg.row(3, 0, 96, 128, svg.at(0, 0, flower(scheme), 1.22)), svg.row(2, 64, 98, 128, bud), motifs.wear(256, 128),
  }, 2)
end

local SKIRTING_UNITS = {
  lotus = function(scheme)
    return {
      path("M-32 0L0 -76L32 0Z", svg.inked(scheme.main, scheme.gold, 4)), path("M-12 -4L0 -34L12 -4Z", scheme.light),
    }
  end,
  fan = function(scheme)
    local steps = "M-29 0V-24H-20V-48H-10V-72H10V-48H20V-24H29V0Z"
    return { path(steps, svg.inked(scheme.main, scheme.gold, 3.5)), path("M0 -42L10 -26L0 -10L-10 -26Z", scheme.light) }
  end,
  papyrus = function(scheme)
    return {
      line("M0 0V-30M0 0Q-4 -16 -20 -22M0 0Q4 -16 20 -22", scheme.gold, 3.5), svg.at(0, -30, flower(scheme), 0.74),
    }
  end,
  wave = function(scheme)
    local function scale(radius, color)
      return path(("M%d 0a%d %d 0 0 1 %d 0Z"):format(-radius, radius, radius * 2, radius * 2), color)
    end
    return { scale(32, scheme.light), scale(27, scheme.main), scale(17, scheme.light), scale(12, scheme.accent) }
  end,
}

function drawings.skirting(scheme)
  return svg.picture(256, 128, {
    rect(0, 0, 256, 128, scheme.dado), motifs.blocks(scheme, 0, 256, 20, 8),
    svg.row(4, 32, 111, 64, SKIRTING_UNITS[scheme.motif](scheme)), svg.row(5, 0, 42, 64, circle(0, 0, 7, scheme.gold)),
    rect(0, 112, 256, 16, palette.shade(scheme.dado, 0.65)), motifs.wear(256, 128),
  }, 2)
end

function drawings.column(scheme)
  local rings = { scheme.main, scheme.gold, scheme.accent, scheme.gold, scheme.second }
  local function stave(index)
    return {
      line("M0 226V440", palette.mix(scheme.deep, scheme.light, 0.12), 34), line("M-32 76V200", "#B98A58", 3),
      path("M-32 512V470Q-28 440 0 412Q28 440 32 470V512Z", svg.inked(scheme.main, scheme.gold, 4)),
      line("M0 512V450", scheme.gold, 5),
      svg.times(3, function(row)
        return svg.at(
          0, 56 + row * 42, motifs.glyph(index * 3 + row * 4, glyph_color(scheme, index + row)), { 1.1, 0.8 }
        )
      end),
    }
  end
  return svg.picture(512, 512, {
    rect(0, 0, 512, 512, scheme.trim), rect(0, 215, 512, 297, scheme.deep),
    svg.times(#rings, function(i) return rect(0, i * 13 - 13, 512, 11, rings[i]) end), svg.row(8, 32, 0, 64, stave),
    rect(0, 206, 512, 9, scheme.accent), rect(0, 215, 512, 8, scheme.gold), motifs.wear(512, 512),
  })
end

function drawings.ceiling(scheme)
  local color = palette.mix(scheme.gold, scheme.light, 0.35)
  local star = { svg.ring(5, path("M-6 0L0 -30L6 0Z", color)), circle(0, 0, 6, color) }
  return svg.picture(256, 256, {
    rect(0, 0, 256, 256, scheme.ceiling),
    svg.noise(256, 256, { frequency = 0.015625, color = palette.shade(scheme.ceiling, 0.65), opacity = 0.5 }),
    svg.at(64, 64, star), svg.at(192, 192, star), svg.at(192, 64, star, 0.5), svg.at(64, 192, star, 0.5),
  })
end

local function rug_field(scheme)
  return palette.mix(scheme.motif == "fan" and scheme.main or scheme.dado, scheme.main, 0.06)
end

local function lozenge(scheme, index)
  return {
    path("M0 -16L13 0L0 16L-13 0Z", index % 2 == 1 and scheme.light or scheme.gold), circle(0, 0, 4, scheme.accent),
  }
end

function drawings.rug(scheme)
  local border = scheme.motif == "fan" and scheme.accent or scheme.main
  local rings = {
    { 256, palette.shade(scheme.dado, 0.7) }, { 247, scheme.gold }, { 242, border }, { 202, scheme.light },
    { 197, palette.shade(rug_field(scheme), 1.1) }, { 112, scheme.gold }, { 107, scheme.deep }, { 84, scheme.light },
    { 80, scheme.accent },
  }
  return svg.picture(512, 512, {
    rect(0, 0, 512, 512, rings[1][2]),
    svg.at(256, 256, {
      tables.map(rings, function(ring) return circle(0, 0, ring[1], ring[2]) end),
      svg.ring(36, function(i) return { svg.at(0, -222, lozenge(scheme, i)), circle(0, -96, 3.5, scheme.gold) } end),
      svg.ring(10, svg.at(0, -122, motifs[scheme.motif]("#E8C592", "#C9905E"), 1.15)),
      svg.ring(10, circle(0, -182, 6, scheme.gold), 18),
      svg.at(0, 0, motifs.rosette(scheme.light, scheme.gold, border), 2.5),
    }),
    weave(512, 512),
  }, 2)
end

function drawings.carpet(scheme)
  local function medallion(index)
    return {
      path("M0 -66L62 0L0 66L-62 0Z", svg.inked(index == 2 and scheme.accent or scheme.deep, scheme.gold, 5)),
      svg.at(0, 0, motifs.rosette(scheme.light, scheme.gold, scheme.main), 1.2),
    }
  end
  local function edging(index) return svg.at(0, 0, lozenge(scheme, index), 0.8) end
  return svg.picture(512, 256, {
    rect(0, 0, 512, 256, scheme.gold), rect(6, 6, 500, 244, scheme.motif == "fan" and scheme.accent or scheme.main),
    rect(44, 44, 424, 168, svg.inked(rug_field(scheme), scheme.light, 5)), svg.row(3, 120, 128, 136, medallion),
    svg.row(17, 24, 24, 29, edging), svg.row(17, 24, 232, 29, edging),
    svg.times(6, function(row) return svg.row(2, 24, 24 + row * 29.7, 464, edging(row + 1)) end), weave(512, 256),
  }, 2)
end

function drawings.banner(scheme)
  return svg.picture(128, 384, {
    rect(0, 0, 128, 384, scheme.gold), rect(7, 0, 114, 384, scheme.main), rect(18, 40, 92, 290, scheme.deep),
    motifs.blocks(scheme, 14, 128, 16, 8),
    svg.at(64, 92, motifs.rosette(scheme.light, scheme.gold, scheme.accent), 1.25),
    line("M64 200V318M64 300Q40 290 34 262M64 300Q88 290 94 262", scheme.gold, 4),
    svg.at(64, 214, flower(scheme), 1.12),
    svg.row(2, 34, 268, 60, svg.at(0, 0, motifs.bud(scheme.accent, scheme.gold), 0.66)),
    motifs.zigzag(354, 128, 6, scheme.light, 4), weave(128, 384),
  }, 2)
end

function drawings.jamb(scheme)
  return svg.picture(64, 512, {
    rect(0, 0, 64, 512, scheme.trim), line("M4 0V512M60 0V512", scheme.accent, 3),
    svg.times(10, function(i) return svg.at(32, i * 51.2 - 25.6, motifs.carved(i * 4, glyph_color(scheme, i))) end),
    motifs.wear(64, 512),
  }, 2)
end

-- Rosettes and not glyphs: a band sits under what stands on it, where a row of signs would read as its caption.
function drawings.band(scheme)
  local rosette = svg.at(0, 0, motifs.rosette(scheme.light, scheme.gold, scheme.accent), 0.72)
  return svg.picture(512, 64, {
    rect(0, 0, 512, 64, palette.mix(scheme.trim, scheme.wall, 0.5)), line("M0 4H512M0 60H512", scheme.main, 4),
    svg.row(10, 25.6, 32, 51.2, rosette), motifs.wear(512, 64),
  }, 2)
end

local pictures = {}
for scheme_name, scheme in pairs(palette.schemes) do
  for name, draw in pairs(drawings) do pictures[("ornament/%s/%s"):format(scheme_name, name)] = draw(scheme) end
end

return { pictures = pictures }
