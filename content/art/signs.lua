-- The signs that puzzles are written in. Ornament never uses them. Each fills about -45 to 45 both ways around the
-- origin, and every creature faces right (svg.flipped turns it round).
local svg = require "lib.svg"

local path, line, circle, ellipse = svg.path, svg.line, svg.circle, svg.ellipse

-- Each takes the ink, and the paper's colour for eyes and inner lines.
local drawings = {}

function drawings.cobra(ink, paper)
  return {
    line("M14 -4C14 14 24 36 2 37C-14 38 -12 18 -25 19C-36 20 -32 36 -43 37", ink, 11),
    path("M14 -38C-8 -32 -6 -4 9 12H20C30 -4 30 -18 25 -28Z", ink), ellipse(24, -35, 16, 9.5, ink),
    circle(26, -38, 2.8, paper), line("M8 -17H21M8 -9H21M11 -1H19", paper, 2.6), line("M38 -33L46 -30", ink, 2.6),
  }
end

function drawings.falcon(ink, paper)
  return {
    path(
      "M2 -30C4 -48 30 -47 32 -35Q42 -33 39 -22L30 -26C36 -4 26 14 8 21L-34 40L-43 31L-22 10C-14 -6 -2 -16 2 -30Z", ink
    ),
    line("M5 18L7 41H20M17 12L21 41H33", ink, 5), circle(22, -34, 3.6, paper),
    line("M12 -16C20 -2 6 12 -20 20M4 -8Q2 4 -12 11", paper, 2.8),
  }
end

function drawings.owl(ink, paper)
  return {
    path(
      "M-18 -45L-6 -36H20L32 -45C38 -24 34 -14 31 -8C36 16 22 34 2 34"
        .. "L-34 41C-22 22 -24 4 -17 -10C-22 -20 -22 -32 -18 -45Z",
      ink
    ),
    circle(-3, -21, 9.5, paper), circle(19, -21, 9.5, paper), circle(-1, -21, 4.2, ink), circle(21, -21, 4.2, ink),
    path("M4 -11H13L8.5 -2Z", paper), line("M-4 4Q6 20 -16 30", paper, 2.8), line("M6 32V43H12M18 28V43H26", ink, 4.5),
  }
end

function drawings.ibis(ink, paper)
  return {
    path("M-45 12C-30 -14 -4 -18 12 -8C18 8 -2 18 -22 12Z", ink), line("M8 -4C24 -12 -2 -28 12 -38", ink, 8),
    circle(16, -38, 7.5, ink), line("M20 -39Q40 -36 45 -14", ink, 4.2), circle(17, -40, 2.2, paper),
    line("M-10 12L-15 28L-12 44H-2M-2 12L6 27L10 44H21", ink, 4), line("M0 -4Q-8 6 -26 5", paper, 2.6),
  }
end

function drawings.duck(ink, paper)
  return {
    path("M-45 -10Q-24 2 -6 -4L8 -6C-4 -36 32 -46 32 -22L24 -6C44 12 28 30 -2 30C-30 30 -42 12 -45 -10Z", ink),
    path("M29 -27L47 -21Q44 -14 27 -14Z", ink), circle(21, -24, 3.2, paper), line("M12 8C8 22 -14 22 -24 8", paper, 3),
    line("M-2 28V40H12", ink, 5.5),
  }
end

function drawings.fish(ink, paper)
  return {
    path("M46 0C30 -28 -6 -28 -26 -5L-45 -22Q-38 0 -45 22L-26 5C-6 28 30 28 46 0Z", ink),
    -- A big eye, so that the way it faces reads at a glance.
    path("M18 -18Q2 -40 -18 -32L-10 -14ZM10 18L-8 34L-8 14Z", ink), circle(29, -4, 7, paper), circle(31, -4, 3.5, ink),
    line("M16 -13Q8 0 16 13M3 -9Q-3 0 3 9M-9 -6Q-13 0 -9 6", paper, 2.8),
  }
end

function drawings.crocodile(ink, paper)
  return {
    path("M-47 -22Q-40 -2 -28 -4L-24 -14L-17 -7L-11 -17L-4 -9L2 -18L8 -10C10 -24 22 -22 23 -14L45 -24L48 -15L22 2"
      .. "L47 4L45 13L14 17H-20C-42 16 -50 -2 -47 -22Z", ink),
    line("M-18 14L-23 27H-13M8 14L4 27H14", ink, 7), circle(16, -12, 2.8, paper),
    path("M30 -4L35 1L36 -8ZM38 -9L43 -4L44 -13Z", ink), line("M-22 8H6", paper, 2.4),
  }
end

function drawings.hippo(ink, paper)
  return {
    ellipse(-10, 2, 33, 24, ink), circle(20, -9, 16, ink), ellipse(33, 1, 14, 14, ink), circle(12, -26, 5.5, ink),
    line("M-29 14V30M6 14V30", ink, 15), line("M-41 -4L-47 6", ink, 3.5),
    circle(23, -14, 3, paper), circle(40, -5, 2.2, paper), line("M26 5Q34 10 44 6", paper, 2.6),
  }
end

function drawings.frog(ink, paper)
  return {
    path("M-38 22C-38 -4 -12 -18 10 -22C24 -28 42 -20 44 -10C38 0 28 4 22 14C8 32 -34 38 -38 22Z", ink),
    circle(18, -26, 11, ink), circle(19, -27, 5.5, paper), circle(20, -27, 2.6, ink),
    line("M18 10L24 35H38M-30 34H4", ink, 7), line("M42 -11Q32 -5 22 -9M-26 10C-8 -4 8 14 -12 27", paper, 2.8),
  }
end

function drawings.hare(ink, paper)
  return {
    ellipse(-8, 18, 29, 21, ink), ellipse(25, -2, 18, 13, ink), circle(-38, 16, 8, ink),
    path("M16 -8C0 -16 -12 -30 -13 -41C4 -38 18 -24 23 -12ZM21 -10C12 -24 10 -36 14 -47C26 -36 30 -22 29 -10Z", ink),
    line("M14 20L18 36H30M-18 36H2", ink, 8), circle(30, -5, 3, paper), line("M-16 10C0 8 4 22 -4 29", paper, 2.8),
  }
end

function drawings.jackal(ink, paper)
  return {
    path("M8 -46L18 -28L22 -45L28 -25L47 -15L45 -9L27 -7L26 18H44V28H-26C-38 26 -36 4 -18 3L6 0L10 -20Z", ink),
    line("M-30 18Q-46 20 -42 42", ink, 7), circle(26, -19, 2.6, paper),
    line("M10 -4L26 0M-20 12Q-6 10 -8 22", paper, 2.8),
  }
end

function drawings.turtle(ink, paper)
  return {
    path("M-38 14C-38 -36 26 -36 26 14Z", ink), line("M20 9L33 0M-24 14L-27 27M12 14L15 27", ink, 11),
    ellipse(37, -4, 11, 9, ink), path("M-36 6L-48 16H-34Z", ink), circle(39, -6, 2.5, paper),
    line("M-34 7H22M-22 7L-15 -8H3L10 7M-15 -8L-21 -15M3 -8L9 -15", paper, 2.6),
  }
end

function drawings.bee(ink, paper)
  return {
    path("M-46 24C-38 -4 -4 -6 4 8C0 28 -24 32 -46 24Z", ink), circle(11, 6, 12, ink), circle(31, 2, 10.5, ink),
    path("M8 -4C-16 -6 -36 -24 -26 -34C-12 -40 4 -20 8 -4ZM12 -6C0 -22 0 -42 10 -42C22 -40 20 -20 12 -6Z", ink),
    line("M33 -6Q34 -20 44 -22M8 16L4 34M16 14L22 32", ink, 3.5),
    line("M-10 1Q-16 14 -9 26M-23 3Q-29 16 -22 28", paper, 4),
    circle(34, 0, 2.8, paper),
  }
end

function drawings.snail(ink, paper)
  return {
    path("M-47 34Q-20 20 18 20L22 -8C24 -20 42 -18 40 -4C40 22 36 34 16 34Z", ink), circle(-11, -2, 28, ink),
    line("M27 -12L22 -30M36 -12L43 -29", ink, 4), circle(33, -6, 2.6, paper),
    line("M-11 -1C-3 -3 -6 -13 -14 -11C-26 -7 -22 10 -9 10C8 9 10 -18 -8 -22", paper, 3.2),
  }
end

function drawings.ankh(ink) return line("M0 -4C-32 -28 -14 -41 0 -41C14 -41 32 -28 0 -4V41M-26 2H26", ink, 10) end

function drawings.eye(ink)
  return {
    line("M-41 -8Q0 -34 41 -8Q0 14 -41 -8M-38 -28Q0 -46 38 -27M14 4V36M4 5Q-18 44 -34 30Q-40 20 -28 18", ink, 7),
    circle(2, -9, 11, ink),
  }
end

function drawings.sun(ink, paper)
  return { circle(0, 0, 23, ink), circle(0, 0, 8, paper), svg.ring(8, path("M-8 -28L0 -47L8 -28Z", ink)) }
end

function drawings.moon(ink) return path("M22 -39A42 42 0 1 0 38 26A35 35 0 0 1 22 -39Z", ink) end
function drawings.star(ink) return svg.at(0, 4, svg.ring(5, path("M-14 -14L0 -48L14 -14L0 4Z", ink))) end

function drawings.pyramid(ink, paper)
  return { path("M0 -40L46 36H-46Z", ink), line("M-15 -12H15M-30 12H30M0 -12V12M-14 12V35M14 12V35", paper, 3) }
end

function drawings.feather(ink, paper)
  return {
    path("M-10 30C-24 0 -24 -44 6 -45C28 -45 32 -26 22 -20C20 0 14 22 -10 30Z", ink), line("M-8 26L-10 44", ink, 6),
    line("M-7 22Q-8 -18 8 -33M-5 8L10 0M-3 -7L14 -14", paper, 2.8),
  }
end

function drawings.water(ink)
  return svg.times(3, function(i) return svg.at(0, i * 26 - 46, line("M-42 0" .. ("l14 -13 14 13"):rep(3), ink, 8)) end)
end

function drawings.boat(ink)
  return {
    path("M-47 2Q-30 22 0 20Q30 22 47 2Q42 40 0 39Q-42 40 -47 2Z", ink), line("M-8 22V-42", ink, 5.5),
    path("M-2 -42Q30 -24 30 8H-2ZM-14 -26L-32 8H-14Z", ink),
  }
end

function drawings.hand(ink)
  return {
    path("M-22 -4H26V16Q26 44 2 44Q-18 44 -24 22Z", ink),
    line("M-16 0L-19 -32M-4 0V-40M8 0L11 -37M20 2L26 -25M-18 24L-37 4", ink, 11),
  }
end

function drawings.crown(ink, paper)
  return {
    path("M-34 34L-42 -22L-19 0L0 -32L19 0L42 -22L34 34Z", ink), line("M-34 21H34", paper, 3.5),
    circle(-41, -25, 6, ink), circle(0, -35, 7, ink), circle(41, -25, 6, ink),
  }
end

function drawings.harp(ink)
  return { line("M-22 -41C-48 10 -20 40 34 34", ink, 12), line("M-22 -36L32 30M-27 -17L14 33M-28 2L-4 31", ink, 3.5) }
end

function drawings.spiral(ink)
  return line("M1 2C-10 2 -10 -14 2 -15C22 -15 24 18 0 20C-34 20 -34 -34 2 -35C46 -34 52 34 4 40", ink, 9)
end

function drawings.tree(ink, paper)
  return {
    circle(0, -21, 24, ink), circle(-21, -2, 20, ink), circle(21, -2, 20, ink),
    path("M-6 0H6L8 36L18 44H-18L-8 36Z", ink),
    circle(0, -25, 4, paper), circle(-20, -2, 4, paper), circle(20, -2, 4, paper),
  }
end

local signs = {
  CREATURES = {
    "cobra", "falcon", "owl", "ibis", "duck", "fish", "crocodile", "hippo", "frog", "hare", "jackal", "turtle", "bee",
    "snail",
  },
  SYMBOLS = {
    "ankh", "eye", "sun", "moon", "star", "pyramid", "feather", "water", "boat", "hand", "crown", "harp", "spiral",
    "tree",
  },
}

-- A sign as an SVG fragment. `paper` is the colour that it is drawn on.
function signs.draw(name, ink, paper)
  return svg.join(assert(drawings[name], "unknown sign " .. name)(ink, paper or "#F6E5BF"))
end

return signs
