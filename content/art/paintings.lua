-- Wall paintings that are only decoration, five units wide by four high: "painting/SCHEME/offering", ".../garden" and
-- ".../oasis". They are symmetrical and hold nothing to count or to read.
local motifs = require "art.motifs"
local palette = require "lib.palette"
local svg = require "lib.svg"

local WIDTH, HEIGHT, GROUND = 400, 320, 284

-- The scene is drawn around the middle of the ground line.
local function painting(scheme, scene)
  return svg.picture(WIDTH, HEIGHT, {
    svg.rect(0, 0, WIDTH, HEIGHT, palette.mix(scheme.light, scheme.wall, 0.2)), svg.at(WIDTH / 2, GROUND, scene),
    motifs.blocks(scheme, 0, WIDTH, 12, 20), svg.rect(0, GROUND, WIDTH, HEIGHT - GROUND, scheme.deep),
    svg.row(13, 8, 302, 32, svg.at(0, 0, motifs.rosette(scheme.light, scheme.gold, scheme.accent), 0.4)),
    motifs.wear(WIDTH, HEIGHT),
  }, 1.5)
end

local function winged_disc(scheme)
  local function plume(index)
    local style = svg.inked(index % 2 == 1 and scheme.main or scheme.second, scheme.gold, 1.5)
    return svg.at(
      14, 14 - index * 6, svg.path("M0 -5H70Q86 -6 92 -9Q88 5 66 5H0Z", style), { 0.5 + index * 0.2, 1 }, 14 - index * 4
    )
  end
  return { svg.mirror(svg.times(4, plume)), svg.circle(0, 0, 21, svg.inked(palette.coral, scheme.gold, 5)) }
end

local function stalk(scheme, lean, height, bloom)
  return svg.at(0, 0, {
    svg.line(("M0 0V%d"):format(-height), scheme.main, 3.5), svg.at(0, -height, bloom, 0.8),
  }, 1, lean)
end

local scenes = {}

function scenes.offering(scheme)
  local lotus = motifs.lotus(scheme.main, scheme.second)
  local stand = svg.path(
    "M-26 0Q-6 -14 -7 -52H-36Q-34 -70 -42 -78H42Q34 -70 36 -52H7Q6 -14 26 0Z", svg.inked(scheme.gold, palette.ink, 1.5)
  )
  return {
    svg.at(0, -238, winged_disc(scheme)),
    svg.mirror(svg.at(-140, 0, motifs.bearer(scheme, svg.at(0, 0, lotus, 0.55)), 1.02)),
    svg.at(0, -76, {
      svg.mirror(stalk(scheme, 26, 18, motifs.bud(scheme.accent, scheme.gold))), stalk(scheme, 0, 42, lotus),
    }),
    stand,
  }
end

function scenes.garden(scheme)
  local papyrus, lotus = motifs.papyrus(scheme.accent, scheme.main), motifs.lotus(scheme.second, scheme.light)
  local bud = motifs.bud(scheme.accent, scheme.gold)
  local function clump(bloom, height)
    return {
      svg.mirror { stalk(scheme, 30, height // 2, bud), stalk(scheme, 17, height - 30, bloom) },
      stalk(scheme, 0, height, bloom),
    }
  end
  return {
    svg.at(0, -238, winged_disc(scheme)), clump(papyrus, 152), svg.mirror(svg.at(128, 0, clump(lotus, 130), 0.9)),
  }
end

function scenes.oasis(scheme)
  local gate = svg.inked(scheme.gold, palette.ink, 1.5)
  local pylon = {
    svg.path("M16 0L22 -124H70L82 0Z", gate), svg.rect(17, -136, 58, 12, svg.inked(scheme.main, palette.ink, 1.5)),
    svg.times(3, function(i) return svg.at(47, i * 36 - 134, motifs.glyph(i * 4, scheme.accent), 0.7) end),
  }
  return {
    svg.path("M-200 0V-50Q-110 -100 0 -56Q110 -100 200 -50V0Z", palette.mix(scheme.gold, scheme.light, 0.55)),
    svg.at(0, -226, winged_disc(scheme)), svg.rect(-22, -92, 44, 92, gate), svg.rect(-12, -66, 24, 66, scheme.deep),
    svg.mirror { pylon, svg.at(136, 0, motifs.palm(palette.green, palette.wood), 1.1) },
  }
end

local pictures = {}
for scheme_name, scheme in pairs(palette.schemes) do
  for name, scene in pairs(scenes) do
    pictures[("painting/%s/%s"):format(scheme_name, name)] = painting(scheme, scene(scheme))
  end
end

return { pictures = pictures }
