-- The near-white grains that a material's colour is laid over.
local random = require "lib.random"
local svg = require "lib.svg"

local SIZE = 512

-- Noise does not tile cleanly, so a quarter of it is mirrored both ways.
local function clouds(options)
  local half = svg.mirror(svg.noise(SIZE / 2, SIZE / 2, options))
  return svg.at(SIZE / 2, SIZE / 2, { half, svg.at(0, 0, half, { 1, -1 }) })
end

local function stone()
  local roll = random.new(3)
  local function pit()
    local radius = roll(1, 3.2)
    return svg.at(roll(9, 503), roll(9, 503), {
      svg.circle(0, 1.3, radius, { fill = "#FFF", opacity = 0.5 }),
      svg.circle(0, 0, radius, { fill = "#8A7058", opacity = 0.3 }),
    })
  end
  local function crack()
    local data = "M0 0" .. svg.times(5, function() return ("l%.1f %.1f"):format(roll(-12, 16), roll(6, 16)) end)
    return svg.at(roll(60, 420), roll(20, 400), svg.faded(0.4, {
      svg.at(1, 1, svg.line(data, "#FFF", 1.5)), svg.line(data, "#70543C", 1.3),
    }))
  end
  return svg.picture(SIZE, SIZE, {
    svg.rect(0, 0, SIZE, SIZE, "#F6F2EC"),
    clouds { frequency = "0.0078125 0.015625", color = "#A88A70", opacity = 0.4 },
    svg.noise(SIZE, SIZE, { frequency = 0.2, color = "#806652", opacity = 0.12, seed = 2 }),
    svg.times(60, pit),
    svg.times(4, crack),
  })
end

local function wood()
  local roll = random.new(4)
  local function vein(index)
    local data = ("M0 0Q128 %.1f 256 0T512 0"):format(roll(-14, 14))
    return svg.at(0, index * 25 - roll(5, 17), svg.faded(0.25, svg.line(data, "#6B4528", roll(0.8, 2))))
  end
  return svg.picture(SIZE, SIZE, {
    svg.rect(0, 0, SIZE, SIZE, "#F4E9DC"),
    clouds { frequency = "0.00390625 0.0625", color = "#80573D", opacity = 0.52 },
    clouds { frequency = "0.0078125 0.4", color = "#66422E", opacity = 0.28, seed = 2 },
    svg.times(20, vein),
  })
end

local function plaster()
  return svg.picture(SIZE, SIZE, {
    svg.rect(0, 0, SIZE, SIZE, "#FAF7F2"),
    clouds { frequency = 0.0078125, color = "#BCA88E", opacity = 0.26 },
    clouds { frequency = 0.09375, color = "#A08C74", opacity = 0.1, seed = 2 },
  })
end

local function cloth()
  return svg.picture(256, 256, {
    svg.rect(0, 0, 256, 256, "#FAF8F4"),
    svg.noise(256, 256, { frequency = "0.03125 0.75", color = "#8C8074", opacity = 0.24 }),
    svg.noise(256, 256, { frequency = "0.75 0.03125", color = "#8C8074", opacity = 0.24, seed = 2 }),
  })
end

return { pictures = { stone = stone(), wood = wood(), plaster = plaster(), cloth = cloth() } }
