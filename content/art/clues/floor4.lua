-- The clues of 4F, and the faces of its locks.
local answers = require "scene.floor4.answers"
local motifs = require "art.motifs"
local palette = require "lib.palette"
local planets = require "art.planets"
local random = require "lib.random"
local svg = require "lib.svg"

local circle, line, path, rect = svg.circle, svg.line, svg.path, svg.rect
local INK, scheme = palette.ink, palette.schemes.floor4
local LEVEL_LINE = "#2B8F8C"

-- Radius 44: six rays, of which the one at `stop` is marked. The others stay short and pale, so that the way it
-- points reads from across the room.
local function ray_disc(stop)
  local ray = path("M-3 -14L0 -28L3 -14Z", "#DCC9A0")
  local marked = path("M-13 -3L0 -43L13 -3Z", svg.inked("#C42A1C", "#5A1410", 1.5))
  return {
    circle(0, 0, 44, svg.inked(palette.white, INK, 2)), circle(0, 0, 40.5, svg.stroke(palette.gold, 5)),
    svg.ring(6, ray), svg.at(0, 0, marked, 1, stop * 60), circle(0, 0, 10, svg.inked(palette.gold, INK, 1.5)),
  }
end

-- Faces front with both arms raised, 105 tall to the hands.
local function disc_bearer()
  local skin = svg.inked(palette.skin, INK, 1.3)
  return {
    svg.mirror { path("M3 -30V0H21L13 -6L14 -30Z", skin), line("M12 -66L27 -80L23 -110", palette.skin, 7) },
    path("M-15 -71H15L9 -44H-9Z", skin), path("M-10 -47H10L20 -22H-20Z", svg.inked(palette.white, INK, 1.3)),
    line("M-10 -46H10", palette.red, 4),
    path("M-12 -71A12 12 0 0 0 12 -71Z", svg.inked(palette.teal, palette.gold, 2.5)),
    path("M-15 -72V-88A15 15 0 0 1 15 -88V-72Z", "#1F2748"), svg.ellipse(0, -84, 9.5, 11, skin),
    line("M-11 -93H11", palette.gold, 3), svg.mirror { circle(4, -85, 1.6, INK) },
    line("M-3 -79Q0 -77 3 -79", INK, 1.1),
  }
end

local function mural()
  local ground, rise, disc_height = 424, 40, 147
  local function block(course)
    return rect(-46, -course * rise, 92, rise, svg.inked(course % 2 == 1 and palette.lapis or "#4A74B4", INK, 2))
  end
  local function figure(index)
    local courses = answers.LIFT_LEVELS[index] + 1
    return {
      svg.times(courses, block),
      svg.at(0, -courses * rise, { disc_bearer(), svg.at(0, -disc_height, ray_disc(answers.DIAL_STOPS[index])) }),
    }
  end
  return svg.picture(600, 440, {
    rect(0, 0, 600, 440, "#F3DFB2"), motifs.wear(600, 440),
    svg.times(5, function(level) return rect(0, ground - disc_height - level * rise - 2, 600, 4, LEVEL_LINE) end),
    svg.row(5, 76, ground, 112, figure), motifs.blocks(scheme, 0, 600, 16, 24),
    motifs.blocks(scheme, ground, 600, 16, 24),
  }, 2)
end

-- The sun and six orbits; the inner three are bare.
local function outer_planets()
  local roll = random.new(8)
  local function orbit(number) return number <= 3 and 34 + number * 24 or number * 82 - 164 end
  local function planet(index)
    local number = answers.PAINTED_PLANETS[index]
    return svg.at(orbit(number), 0, planets.draw(number))
  end
  return svg.picture(400, 320, {
    rect(0, 0, 400, 320, "#18244E"),
    svg.times(50, function() return circle(roll(0, 400), roll(0, 320), roll(0.6, 1.6), "#AAB6E0") end),
    svg.at(16, 160, {
      svg.times(6, function(number) return circle(0, 0, orbit(number), svg.stroke(palette.gold, 2.2)) end),
      svg.ring(16, path("M-6 -30L0 -48L6 -30Z", palette.coral)), circle(0, 0, 33, "#FFC83A"),
      svg.times(3, function(number) return circle(orbit(number), 0, 8, svg.inked("#18244E", palette.gold, 2)) end),
      svg.times(#answers.PAINTED_PLANETS, planet),
    }),
  }, 2)
end

-- In pink crayon: a mouse, her pancake, and an arrow down to the pot.
local function graffiti()
  local pink, brown = "#E8467C", "#9A5420"
  return svg.picture(200, 200, {
    rect(0, 0, 200, 200, "#F2E4C8"), motifs.wear(200, 200),
    circle(38, 42, 20, svg.stroke(pink, 5)), circle(98, 38, 20, svg.stroke(pink, 5)),
    svg.ellipse(69, 76, 35, 30, svg.inked("#F9C4D2", pink, 5)), circle(57, 70, 4, INK), circle(81, 69, 4, INK),
    circle(69, 81, 4.5, pink), line("M57 89Q69 101 82 88M36 80L14 76M37 88L17 94M103 78L122 72", pink, 3.5),
    line(
      "M52 104Q34 152 68 152Q102 152 88 104M92 116L122 108M44 138Q12 144 20 118M56 152L48 164M80 152L90 163", pink, 5
    ),
    svg.times(3, function(i) return svg.ellipse(153, 112 - i * 12, 30, 9, svg.inked("#F6CE7A", brown, 4)) end),
    path("M154 54C126 36 142 16 154 32C166 16 182 36 154 54Z", pink),
    line("M134 134Q140 164 112 184M114 166L110 186L130 186", pink, 5),
  }, 2)
end

-- A flowerpot in flower, on the face of a button.
local function pot_button()
  return svg.picture(100, 100, {
    rect(0, 0, 100, 100, "#FFF4D0"), line("M50 58V36", palette.green, 5),
    path("M50 54Q34 54 31 42Q46 40 50 54Q66 54 69 42Q54 40 50 54", palette.green),
    svg.at(50, 26, { svg.ring(5, circle(0, -9, 7, "#E8467C")), circle(0, 0, 5.5, palette.gold) }),
    path("M31 57H69V65H65L61 87H39L35 65H31Z", svg.inked(palette.clay, INK, 2.5)),
  }, 1.5)
end

local function clock_face()
  local function hour(index)
    return rect(-2.5, -58, 5, index % 3 == 1 and 15 or 8, index % 3 == 1 and palette.red or palette.lapis, 2)
  end
  return svg.picture(128, 128, {
    rect(0, 0, 128, 128, palette.cream),
    svg.at(64, 64, {
      svg.ring(12, hour), svg.faded(0.45, motifs.rosette(palette.turquoise, palette.gold, palette.gold)),
    }),
  }, 2)
end

return {
  pictures = {
    ["floor4/mural"] = mural(),
    -- Ticks at the six places where the needle stops, so that its turn reads as a sixth of a circle.
    ["floor4/dial"] = svg.picture(88, 88, {
      rect(0, 0, 88, 88, palette.gold), svg.at(44, 44, ray_disc(0)),
      svg.at(44, 44, svg.ring(6, path("M-2.5 -38L0 -30L2.5 -38Z", INK))),
    }, 2.5),
    ["floor4/outer_planets"] = outer_planets(),
    ["floor4/graffiti"] = graffiti(),
    ["floor4/pot_button"] = pot_button(),
    ["floor4/clock"] = clock_face(),
  },
}
