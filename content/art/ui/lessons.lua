-- The little room, door and key with which the how-to-play pages show the game.
local palette = require "lib.palette"
local svg = require "lib.svg"
local theme = require "lib.theme"

local WIDTH, HEIGHT = 440, 350
local FLOOR = 56
local EDGE = "#6B3A14"

local function wall()
  return svg.times(6, function(course)
    return svg.row(7, -290 + course % 2 * 40, -178 + (course - 1) * 39, 80, function(block)
      return svg.rect(1, 1, 78, 37, palette.shade(palette.sand, 0.92 + (block * 3 + course * 5) % 4 * 0.035), 4)
    end)
  end)
end

local function frieze()
  local petal = "M0 0Q-6 -12 0 -24Q6 -12 0 0"
  local lotus = svg.times(5, function(i)
    return svg.at(0, 0, svg.path(petal, i % 2 == 1 and palette.cream or palette.turquoise), 1, (i - 3) * 26)
  end)
  return {
    svg.rect(-220, -175, WIDTH, 40, palette.lapis), svg.rect(-220, -137, WIDTH, 4, palette.gold),
    svg.row(9, -208, -142, 52, { lotus, svg.circle(26, -12, 4, palette.coral) }),
  }
end

local function floor()
  local joints = svg.times(9, function(i) return ("M%d %dL%d 175"):format((i - 5) * 56, FLOOR, (i - 5) * 110) end)
  return {
    svg.rect(-220, FLOOR, WIDTH, 130, "#B98A62"),
    svg.line(joints, "#8E6644", 2),
    svg.line("M-220 76H220M-220 108H220", "#8E6644", 2), svg.rect(-220, FLOOR - 8, WIDTH, 9, "#8C3A2C"),
  }
end

local function chest()
  local brass = svg.inked(theme.GOLD, EDGE, 1.5)
  return {
    svg.ellipse(0, 2, 52, 8, { fill = "#000", opacity = 0.22 }),
    svg.path("M-44 0V-42Q-44 -64 -22 -64H22Q44 -64 44 -42V0Z", svg.inked(palette.wood, EDGE, 2)),
    svg.rect(-44, -40, 88, 6, brass), svg.mirror(svg.rect(24, -63, 9, 63, brass)),
    svg.rect(-9, -44, 18, 22, brass, 4), svg.circle(0, -33, 3, palette.ink),
  }
end

local function palm()
  local leaf = svg.path("M0 0Q-16 -40 0 -78Q16 -40 0 0", svg.inked(palette.leaf, palette.green, 2))
  return {
    svg.ellipse(0, 2, 34, 7, { fill = "#000", opacity = 0.22 }),
    svg.times(5, function(i) return svg.at(0, -44, leaf, 1 - math.abs(i - 3) * 0.12, (i - 3) * 25) end),
    svg.path("M-18 0Q-36 -30 -22 -44V-52H22V-44Q36 -30 18 0Z", svg.inked(palette.clay, EDGE, 2)),
    svg.rect(-27, -32, 54, 8, palette.cream),
  }
end

local function room()
  return theme.picture(WIDTH, HEIGHT, {
    svg.element("clipPath", { id = "screen" }, theme.plate(WIDTH, HEIGHT, 22, 3)),
    svg.group({ clip_path = "url(#screen)" }, {
      svg.rect(-220, -175, WIDTH, HEIGHT, "#8E6E4C"), wall(), frieze(), floor(),
      svg.at(146, 72, chest()), svg.at(-148, 72, palm()),
    }),
    theme.plate(WIDTH, HEIGHT, 22, 3, svg.stroke(theme.maroon, 6)),
  })
end

local function doorway(within)
  return theme.picture(150, 190, {
    svg.rect(-64, -76, 128, 170, svg.inked(palette.pale, "#9A7850", 2)),
    within,
    svg.path("M-72 -92H72L66 -70H-66Z", svg.inked(palette.pale, "#9A7850", 2)),
    svg.row(7, -57, -88, 17, function(i) return svg.rect(0, 0, 12, 14, i % 2 == 1 and palette.teal or palette.red) end),
  })
end

local function shut_leaf()
  return {
    svg.rect(-47, -60, 94, 154, svg.inked(palette.teal, palette.ink, 2)),
    svg.rect(-35, -48, 70, 130, svg.stroke(palette.gold, 2.5), 4),
    svg.circle(0, 8, 16, svg.inked(theme.GOLD, EDGE, 2)),
    svg.circle(0, 4, 4.5, palette.ink), svg.path("M-2 5L-4 17H4L2 5Z", palette.ink),
  }
end

local function open_leaf()
  return {
    svg.gradient("light", { "#FFFBE6", "#FFD878" }), svg.rect(-47, -60, 94, 154, "url(#light)"),
    svg.path("M-47 -60L-20 -44V82L-47 94Z", svg.inked("#1A5C60", palette.ink, 2)),
  }
end

local function gilded(data)
  return { svg.line(data, EDGE, 13), svg.line(data, palette.gold, 9), svg.line(data, "#FFEAA8", 2) }
end

local SHAFT = gilded "M0 -6V46M0 44H14M0 28H11"
local BOW = {
  gilded "M0 -10C-26 -26 -16 -48 0 -48C16 -48 26 -26 0 -10", svg.circle(0, -9, 7, svg.inked(palette.teal, EDGE, 2)),
}

local function item(body, shift) return theme.picture(200, 200, svg.at(0, 0, svg.at(0, shift or 0, body), 1.9, 40)) end

return {
  pictures = {
    ["ui/lesson/room"] = room(),
    ["ui/lesson/door"] = doorway(shut_leaf()),
    ["ui/lesson/open_door"] = doorway(open_leaf()),
    ["ui/lesson/key"] = item { SHAFT, BOW },
    ["ui/lesson/key_shaft"] = item(SHAFT, -20),
    ["ui/lesson/key_bow"] = item(BOW, 26),
  },
}
