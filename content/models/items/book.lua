-- The book, which opens and leafs. It is drawn as the reader sees it, and then laid down: its cover faces +y.
local animation = require "lib.animation"
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local WIDTH, HEIGHT, BOARD, BLOCK = 1.05, 1.5, 0.04, 0.07
local LEAVES, LEAF_GAP, TURN_SECONDS = 3, 0.008, 0.7
local LAID_DOWN = { 90, 90, -90 }
local LEATHER, EDGES = materials.paint("#2F6F6C", 0.2), materials.paint("#EAD8AE", 0)

local function page(spread, side, z)
  return shapes.panel {
    size = { WIDTH, HEIGHT }, uv = side == "left" and { 0, 0, 0.5, 1 } or { 0.5, 0, 1, 1 }, pos = { WIDTH / 2, 0, z },
    rot = side == "left" and 180 or 0, material = materials.shadowless(materials.picture("items/book/" .. spread)),
  }
end

-- A board with the pages that lie against it, towards `side` along z.
local function half(side)
  local corner = shapes.box { size = { 0.15, 0.15, BOARD + 0.02 }, bevel = 0.015, material = materials.BRASS }
  return {
    shapes.box {
      size = { WIDTH, HEIGHT, BLOCK }, pos = { WIDTH / 2, 0, side * (0.04 + BLOCK / 2) }, bevel = 0.004,
      material = EDGES,
    },
    { pos = { 0, 0, side * (0.04 + BLOCK + BOARD / 2) },
      shapes.box {
        size = { WIDTH + 0.05, HEIGHT + 0.1, BOARD }, pos = { WIDTH / 2 + 0.025, 0, 0 }, bevel = 0.015,
        material = LEATHER,
      },
      place.mirror(place.at({ WIDTH - 0.015, HEIGHT / 2 - 0.015, 0 }, corner), "y"),
    },
  }
end

local function leaf(index)
  local z = -LEAF_GAP * (LEAVES + 1 - index)
  return { name = "Leaf" .. index, page(index - 1, "right", z), page(index, "left", z + 0.002) }
end

local function spine()
  local radius = 0.04 + BLOCK + BOARD
  local function shell(grow, height, y, material)
    return shapes.cylinder {
      radius = radius + grow, height = height, arc = { -180, 0 }, sides = 8, pos = { 0, y - height / 2, 0 },
      scale = { 0.5, 1, 1 }, material = material,
    }
  end
  return {
    name = "Spine", shell(0, HEIGHT + 0.1, 0, LEATHER),
    tables.map({ -0.5, 0.5 }, function(y) return shell(0.012, 0.07, y, materials.BRASS) end),
  }
end

local function figure()
  local front = -0.042 - BLOCK - BOARD
  return { { rot = LAID_DOWN, { name = "Binding", pos = { -WIDTH / 2, 0, 0 },
    half(1), page(LEAVES, "right", 0.038), spine(), tables.times(LEAVES, leaf),
    shapes.box {
      size = { 0.07, 0.3, 0.008 }, pos = { 0.3, -HEIGHT / 2 - 0.08, 0.06 }, rot = { 0, 0, 6 }, material = materials.RED,
    },
    { name = "Cover", half(-1), page(0, "left", -0.038),
      shapes.panel {
        size = { WIDTH - 0.02, HEIGHT + 0.04 }, pos = { WIDTH / 2 + 0.02, 0, front },
        material = materials.picture("items/book/cover", 0.2),
      },
    },
  } } }
end

-- The book open, with so many leaves turned. The binding's own x is the root's -x.
local function open(turned)
  local pose = {
    Binding = { pos = { -WIDTH / 2, 0, 0 } }, Cover = { 0, 180, 0 }, Spine = { 0, 90, 0, pos = { 0, 0, 0.1 } },
  }
  for index = 1, turned do pose["Leaf" .. index] = { 0, 180, 0 } end
  return pose
end

local function turning(from, to, next_state)
  return { on = { [next_state] = next_state }, animation.poses { [0] = from, [TURN_SECONDS] = to } }
end

-- Each trigger leads to the state of the same name.
local function states()
  local result = { closeBookStatus = { on = { openBook = "openBook" } } }
  local order = {
    "openBook", "openPage1", "openPage2", "openPage3", "closePage3", "closePage2", "closePage1", "openPage1",
  }
  local poses = { [0] = {}, open(0), open(1), open(2), open(3), open(2), open(1), open(0) }
  for step = 1, #order - 1 do result[order[step]] = turning(poses[step - 1], poses[step], order[step + 1]) end
  return result
end

return {
  items = {
    [11] = {
      model = function() return animation.animated(figure(), states()) end,
      zoom = { rot = { 78, 87, -92 }, scale = 0.85 }, portrait = { rot = { 78, 90, -90 } },
    },
  },
}
