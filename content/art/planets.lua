-- The six planets, from the sun outwards. They differ in pattern and lightness as well as in colour.
-- "planet/N" shows one on nothing; "planet/N/map" wraps round a ball.
local svg = require "lib.svg"

local circle, line, path = svg.circle, svg.line, svg.path

local planets = {
  {
    color = "#A9A4A8",
    marks = { circle(-12, -10, 8, "#6E6870"), circle(12, 2, 6, "#6E6870"), circle(-4, 16, 5, "#6E6870") },
  },
  {
    color = "#F7E27A",
    marks = line("M0 2C-7 2 -7 -8 1 -9C13 -9 14 11 0 12C-20 12 -20 -20 1 -20C26 -20 28 18 4 23", "#C8892C", 4.5),
  },
  {
    color = "#2F74D0",
    marks = path("M-22 -14Q-8 -28 2 -18Q-6 -6 -2 2Q-14 8 -22 -14M6 6Q22 -6 25 6Q20 24 8 22Z", "#8AD46A"),
  },
  {
    color = "#C23A2A",
    marks = { path("M-21 -21A30 30 0 0 1 21 -21Q0 -11 -21 -21", "#FFF"), line("M-16 8L-4 3L4 12L17 6", "#6E1C16", 4) },
  },
  { color = "#F6D9A8", marks = line("M-21 -16H21M-27 0H27M-21 16H21", "#B8622C", 7) },
  { color = "#7A58B8", ring = "#FFE9A8", marks = false },
}

-- A planet of radius 30 around the origin; a ring reaches to 48.
function planets.draw(number)
  local planet = planets[number]
  local function ring(sweep)
    return planet.ring and svg.at(
      0, 0, line(("M-45 0A45 13 0 0 %d 45 0"):format(sweep), planet.ring, 6), 1, -20
    ) or false
  end
  return svg.join {
    ring(1), circle(0, 0, 30, planet.color), planet.marks, circle(0, 0, 30, svg.stroke("#2A1E30", 2)), ring(0),
  }
end

planets.pictures = {}
for number, planet in ipairs(planets) do
  planets.pictures["planet/" .. number] = svg.picture(100, 100, svg.at(50, 50, planets.draw(number)), 2)
  planets.pictures["planet/" .. number .. "/map"] = svg.picture(144, 72, {
    svg.rect(0, 0, 144, 72, planet.color), svg.row(3, 0, 36, 72, planet.marks or ""),
  }, 3)
end

return planets
