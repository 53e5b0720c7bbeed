-- The pictures of 3F: the painted river, the colour plate that belongs to it, and what the scribes left.
local answers = require "scene.floor3.answers"
local motifs = require "art.motifs"
local palette = require "lib.palette"
local svg = require "lib.svg"

local scheme, INK = palette.schemes.floor3, palette.ink
local PAPYRUS, WATER, RIPPLE = "#F3DFB0", "#BFE4DC", "#8CC6C2"

local function inked(color) return svg.inked(color, INK, 2.5) end

local function eye(x, y)
  return { svg.circle(x, y, 4, { fill = palette.white }), svg.circle(x + 1, y, 2.2, { fill = INK }) }
end

-- Each faces right, and is centred on the origin.
local creatures = {}

function creatures.hippo(color)
  return {
    svg.rect(-36, 8, 18, 26, inked(color), 6), svg.rect(2, 8, 18, 26, inked(color), 6),
    svg.ellipse(-10, 0, 38, 26, inked(color)), svg.circle(20, -24, 6, inked(color)),
    svg.path("M14 -14Q28 -28 40 -12Q62 -14 62 4Q62 20 42 19Q16 20 14 -14", inked(color)),
    eye(32, -10), svg.circle(53, -3, 2.2, { fill = INK }), svg.line("M40 9Q50 13 59 9", INK, 2),
  }
end

function creatures.duck(color)
  return {
    svg.path("M28 -24L44 -18L28 -13Z", inked(palette.cream)),
    svg.path("M-34 -10Q-14 0 8 -6L22 -8Q34 22 0 22Q-28 22 -34 -10", inked(color)),
    svg.circle(17, -19, 14, inked(color)), svg.line("M-16 4Q-4 18 10 5", INK, 2), eye(21, -22),
  }
end

function creatures.fish(color)
  return {
    svg.path("M-14 0L-34 -15Q-29 0 -34 15Z", inked(color)), svg.path("M-8 -10Q0 -27 14 -13Z", inked(color)),
    svg.path("M-20 0Q6 -30 32 0Q6 30 -20 0", inked(color)), svg.line("M10 -9Q4 0 10 9", INK, 2), eye(19, -3),
  }
end

-- Where they swim; the kinds are mixed, so that they have to be counted.
local PLACES = {
  hippo = { { 112, 128 }, { 446, 226 }, { 208, 338 } },
  duck = { { 262, 112 }, { 506, 114 }, { 76, 242 }, { 372, 336 } },
  fish = { { 384, 122 }, { 196, 214 }, { 304, 192 }, { 306, 264 }, { 78, 338 }, { 498, 312 }, { 474, 368 } },
}

-- The band of waves that the river and the plate share.
local function waves(y, width, height)
  return {
    svg.rect(0, y, width, height, { fill = palette.teal }),
    motifs.zigzag(y + height * 0.33, width, 20, palette.cream, 3.5),
    motifs.zigzag(y + height * 0.66, width, 20, palette.cream, 3.5),
  }
end

local function river()
  local swimmers = {}
  for _, band in ipairs(answers.BANDS) do
    local places = PLACES[band.creature]
    assert(#places == band.count, "the river has the wrong number of " .. band.creature)
    for index, at in ipairs(places) do
      swimmers[#swimmers + 1] = svg.at(at[1], at[2], creatures[band.creature](band.color), { index % 2 * 2 - 1, 1 })
    end
  end
  return svg.picture(580, 460, {
    svg.rect(0, 0, 580, 460, { fill = PAPYRUS }), svg.rect(0, 56, 580, 348, { fill = WATER }),
    svg.times(6, function(row) return motifs.zigzag(34 + row * 56, 580, 20, RIPPLE, 2) end),
    waves(14, 580, 42), waves(404, 580, 42), swimmers,
  }, 1.4)
end

-- The plate shows the three creatures in outline: it says what to count.
local function plate()
  return svg.picture(580, 200, {
    svg.rect(0, 0, 580, 200, { fill = WATER }), waves(0, 580, 42), waves(158, 580, 42),
    svg.times(#answers.BANDS, function(index)
      return svg.at(index * 180 - 74, 102, creatures[answers.BANDS[index].creature](PAPYRUS), 1.1)
    end),
  }, 1.2)
end

local function writing()
  local function column(index)
    return svg.at(index * 44 - 4, 0, {
      svg.line("M22 18V182", palette.clay, 1.5),
      svg.times(5, function(row)
        return svg.at(0, row * 33, motifs.glyph(index * 5 + row * 3, row == 1 and scheme.main or INK), 0.66)
      end),
    })
  end
  return svg.picture(280, 200, {
    svg.rect(0, 0, 280, 200, { fill = PAPYRUS }), svg.times(5, column), motifs.wear(280, 200),
  })
end

local pictures = { ["floor3/river"] = river(), ["floor3/plate"] = plate(), ["floor3/writing"] = writing() }
for _, band in ipairs(answers.BANDS) do
  pictures["floor3/" .. band.creature] = svg.picture(128, 128, svg.at(60, 64, creatures[band.creature](band.color)))
end

return { pictures = pictures }
