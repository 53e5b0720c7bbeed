-- The cottage as the evening sees it: half-timbered, under a roof like its owner's hat, on a rock that floats.
local C = require "lib.component"
local air = require "models.effects.air"
local clutter = require "models.cottage.clutter"
local joinery = require "models.cottage.joinery"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local plan = require "scene.cottage.plan"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local walls, MIDDLE, HEIGHT, OAK = plan.walls, plan.MIDDLE, plan.HEIGHT, joinery.OAK
local FOOTING = materials.stone("#A89C94")
local GRASS, LAMPLIGHT = materials.matte("#5E9450"), materials.glow("#FFC060", 1.5)
local LEAVES, BLOSSOM = materials.matte("#4E8C50"), materials.matte("#F8C0D0")
local COARSE, RAIL = 0.5, 3.75
local CHIMNEY = { -29.2, plan.FLOOR, 17.8 }

-- The roof from the eaves to its bent tip: how much of the ground plan is left, the height, and the lean.
local ROOF = {
  { 1.27, -0.1, 0 }, { 1.03, 0.5, 0 }, { 0.82, 1.25, 0 }, { 0.63, 2.15, 0 }, { 0.47, 3.2, 0 }, { 0.34, 4.3, 0 },
  { 0.24, 5.4, 0.15 }, { 0.15, 6.4, 0.5 }, { 0.08, 7.2, 1.2 }, { 0.01, 7.4, 2.3 },
}
local EAVES, HATBAND = 0.2, 4

local function lit_window()
  return {
    shapes.extrusion { outline = outline.arch(0.9, 1.4), depth = 0.06, material = LAMPLIGHT },
    joinery.arch { width = 0.9, height = 1.4, border = 0.14, depth = 0.24 },
    shapes.block { size = { 0.06, 1.4, 0.12 }, material = OAK },
    shapes.box { size = { 0.9, 0.06, 0.12 }, material = OAK, pos = { 0, 0.8, 0 } },
    shapes.box { size = { 1.3, 0.26, 0.4 }, bevel = 0.03, material = joinery.SAGE, pos = { 0, -0.12, -0.16 } },
    place.row(5, 0.24, function(index)
      local bloom = index % 2 == 0 and BLOSSOM or LEAVES
      return shapes.ball { radius = 0.14, sides = 6, material = bloom, pos = { 0, 0.06, -0.2 } }
    end),
  }
end

-- A shade narrower than the opening, so that it hides the plaster's edge.
local function stone_arch(opening)
  return joinery.arch {
    width = opening.width - 0.03, height = opening.height - 0.015, border = 0.4, depth = 0.46, material = FOOTING,
  }
end

local function facade(wall)
  local half, opening = wall.length / 2 + 0.2, wall.opening
  local clear = opening and opening.width / 2 + 0.3 or 0.9
  local function beam(from, to, width)
    return joinery.beam(from, to, { width = width, depth = width, bevel = wall ~= walls.door and 0 or nil, cell = 1 })
  end
  return wall.outside(0, 0, 0, {
    shapes.extrusion {
      outline = outline.moved(outline.rect(half * 2, HEIGHT + 0.7), 0, HEIGHT / 2 + 0.05), holes = plan.holes(wall),
      depth = 0.1, cell = opening == plan.DOOR and 0.35 or 0.9, material = joinery.PLASTER, pos = { 0, 0, 0.05 },
    },
    joinery.bricks {
      size = { half * 2, 0.8, 0.2 }, brick = { 0.75, 0.4 }, material = FOOTING, faces = "front",
      skip = function(x) return opening and math.abs(x) < clear end,
    },
    beam({ half - 0.05, 0 }, { half - 0.05, HEIGHT + 0.3 }, 0.4),
    beam({ -half, HEIGHT - 0.1 }, { half, HEIGHT - 0.1 }, 0.26),
    opening ~= plan.WINDOW and beam({ -half, RAIL }, { half, RAIL }, 0.26),
    place.mirror {
      beam({ clear, 0.8 }, { clear, HEIGHT }, 0.2), beam({ clear, RAIL }, { half, HEIGHT }, 0.17),
      beam({ clear, RAIL }, { half, 0.8 }, 0.17),
    },
    opening and stone_arch(opening) or place.at({ 0, 1.7, 0 }, lit_window()),
  })
end

-- A point of the roof above a place on the walls; `course` may lie between two of ROOF's.
local function on_roof(foot, course, lift)
  local share, up, lean = table.unpack(vector.along(ROOF, math.min(1, (course - 1) / (#ROOF - 1))))
  local reach = vector.sub(foot, MIDDLE)
  local rounded = vector.lerp(reach, vector.scale(vector.unit(reach), 6), math.min(1, math.max(0, course - 2) / 3))
  return vector.add(vector.add(MIDDLE, vector.scale(rounded, share)), {
    -lean, HEIGHT + EAVES + up + lift, -lean * 0.6,
  })
end

-- Rows of shingles, each lapping over the one below with a rounded edge.
local function roof_over(wall, number)
  local roll = random.new(number)
  return tables.times(2 * #ROOF - 2, function(row)
    local course = (row + 1) / 2
    local count = math.max(1, math.floor(wall.length * ROOF[row // 2 + 1][1] * 1.3 + row % 2))
    local color = course // 1 == HATBAND and "#E0A840" or "#5A52A8"
    return tables.times(count, function(index)
      local function point(u, v)
        local foot = wall.point((0.5 - (index - 1 + u) / count) * wall.length, 0, 0)
        local scallop = (1 - v) * (u == 0.5 and -0.14 or 0)
        return on_roof(foot, math.max(1, course + 0.1 + v * 0.55 + scallop), 0.14 * (1 - v))
      end
      return shapes.surface {
        cells = { 2, 1 }, steps = 1, point = point, two_sided = row <= 2,
        material = materials.vary(materials.matte(color), roll, 0.22),
      }
    end)
  end)
end

local function rock()
  local roll = random.new(9)
  local function crag(pos, radius, depth)
    local profile = { { 0, -depth }, { radius * 0.45, -depth * 0.7 }, { radius * 0.95, -depth * 0.25 }, { radius, 0 } }
    return shapes.lathe {
      profile = profile, sides = 5, pos = pos, rot = roll(0, 90),
      material = materials.vary(materials.stone("#94807C"), roll, 0.2),
    }
  end
  local turf = { { 0, -0.9 }, { 8.3, -0.8 }, { 8.8, -0.4 }, { 8.5, -0.12 }, { 7, -0.12 }, { 5, -0.12 }, { 0, -0.2 } }
  return { pos = { MIDDLE[1] - 0.6, plan.FLOOR, MIDDLE[3] - 0.3 },
    shapes.lathe { profile = turf, sides = 28, material = GRASS },
    crag({ 0, -0.6, 0 }, 6, 12),
    place.ring(6, function() return crag({ 0, -0.6, 3.6 }, 3.2, roll(7, 10)) end),
    place.ring(12, function() return crag({ 0, -0.6, 6.4 }, 2.2, roll(3, 5.5)) end),
  }
end

local function bush(size)
  return place.ring(3, function(index)
    local radius = size * (0.45 + index * 0.07)
    local berry = shapes.ball { radius = 0.06, sides = 4, material = BLOSSOM, pos = { 0, radius * 0.6, radius * 0.8 } }
    return { pos = { 0, size * 0.3, size * 0.45 },
      shapes.ball { radius = radius, sides = 9, material = materials.vary(LEAVES, random.new(index), 0.25) },
      { rot = { 25, 0, 10 }, place.ring(4, berry) },
    }
  end)
end

local function chimney()
  return { pos = vector.add(CHIMNEY, { -1.1, -0.2, 0 }),
    place.ring(4, place.at({ 0, 0, -0.5 }, joinery.bricks {
      size = { 1.3, 8.4, 0.3 }, brick = { 1.3, 0.6 }, faces = "front",
    })),
    shapes.block { size = { 1.6, 0.3, 1.6 }, bevel = 0.06, material = FOOTING, pos = { 0, 8.4, 0 } },
    shapes.cylinder {
      radius = 0.36, top = 0.28, height = 0.8, sides = 8, material = materials.COPPER, pos = { 0, 8.7, 0 },
    },
    air.smoke { pos = { 0, 9.5, 0 }, scale = 1.5 },
  }
end

local doorstep = walls.door.outside(0, 0, 0, {
  place.at({ 0, -0.15, 0.45 }, joinery.bricks {
    size = { 3.4, 3.1, 0.3 }, brick = { 1.1, 0.78 }, material = FOOTING, rot = shapes.FACE_DOWN,
  }),
  place.at({ 1.85, 2.75, -0.55 }, clutter.lantern { drop = 0.6, scale = 1.2 }),
  shapes.tube {
    path = { { 1.85, 3.1, 0 }, { 1.85, 3.5, -0.25 }, { 1.85, 3.45, -0.62 } }, radius = 0.03, material = materials.IRON,
  },
  place.at({ -2.5, 0, -0.6 }, bush(0.8)), place.at({ 2.9, 0, -0.5 }, bush(0.7)),
  clutter.toadstool { pos = { 1.95, -0.1, -1 }, scale = 2 }, clutter.toadstool { pos = { 1.5, 0, -0.5 }, scale = 1.2 },
})

local function railing(side)
  return { pos = { side * 1.95, 0, -0.85 },
    place.row(4, { 0, 0, 0.42 }, joinery.spindle(0.95, 0.07, OAK)),
    shapes.box { size = { 0.16, 0.1, 1.7 }, bevel = 0.03, material = OAK, pos = { 0, 1, 0 } },
  }
end

local balcony = walls.window.outside(0, 0, 0, {
  place.at({ 0, -0.1, -0.6 }, place.row(4, { 0, 0, 0.52 }, shapes.box {
    size = { 4.2, 0.2, 0.52 }, bevel = 0.03, material = joinery.PINE,
  })),
  railing(-1), railing(1),
  -- Seen from outside only, where the room is not drawn.
  shapes.panel { size = { plan.WINDOW.width, plan.WINDOW.height }, material = LAMPLIGHT, pos = { 0, 2.38, 0.28 } },
})

-- The middle of the roof at one of its courses.
local function on_spine(course, lift)
  local _, up, lean = table.unpack(ROOF[course])
  return vector.add(MIDDLE, { -lean, HEIGHT + EAVES + up + lift, -lean * 0.6 })
end

-- The roof's bent tip, and the star that hangs from it. Against the night sky the tip is paler than the roof and
-- banded in gold, so that the star is seen to hang from it.
local TIP, TIP_BAND = materials.matte "#8A7ED8", materials.paint("#E0A840", 0.3)
local finial = {
  tables.times(3, function(i)
    return shapes.rod {
      from = on_spine(#ROOF - 4 + i, 0), to = on_spine(#ROOF - 3 + i, 0), radius = { 0.8 - i * 0.18, 0.62 - i * 0.18 },
      sides = 8, material = i == 3 and TIP_BAND or TIP,
    }
  end),
  shapes.ball { radius = 0.3, sides = 10, material = TIP_BAND, pos = on_spine(#ROOF - 1, 0) },
  shapes.ball { radius = 0.17, sides = 8, material = materials.BRASS, pos = on_spine(#ROOF, 0) },
  shapes.extrusion {
    outline = outline.star(5, 0.6, 0.27), depth = 0.16, bevel = 0.05, material = materials.glow("#FFD868", 1.6),
    pos = on_spine(#ROOF, -0.55), rot = -41,
  },
}

return {
  name = "CottageOutside", C.Renderer { fixed = true },
  C.Light { color = "#FFC888", strength = 5, reach = 1.4, offset = walls.door.point(-1, 2.6, -2.2) },
  tables.map(walls, function(wall) return place.detail(facade(wall), wall == walls.door and 1 or COARSE) end),
  tables.map(walls, roof_over), finial, place.detail({ chimney(), balcony }, COARSE), rock(), doorstep,
  tables.map({ walls.study, walls.rack, walls.safe, walls.bed }, function(wall)
    return wall.outside(1.2, 0, 0.7, bush(1))
  end),
}
