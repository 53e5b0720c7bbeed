-- The library's bookcase in its niche, with the pot on top of it and the chest that its books open.
local C = require "lib.component"
local books = require "scene.shelf.books"
local emblems = require "models.props.emblems"
local furniture = require "models.props.furniture"
local materials = require "lib.materials"
local palette = require "lib.palette"
local place = require "lib.place"
local plan = require "models.tower.plan"
local props = require "scene.shelf.props"
local shapes = require "lib.shapes"
local storage = require "models.props.storage"
local tables = require "lib.tables"
local vessels = require "models.props.vessels"

local box, block = shapes.box, shapes.block
local WOOD, DARK_WOOD, BRASS = materials.WOOD, materials.DARK_WOOD, materials.BRASS
local storey = plan.storey "floor3"

local ALONG, BAY, DEPTH, TOP = -3.55, 0.83, 0.8, 2.39
local LOW, MIDDLE, HIGH = 0.2, 0.912, 1.84 -- The shelves.
local BACK, BACK_BOARDS = 0.77, 12
local BOOK_DEPTH, BOOK_OUT = 0.36, -0.256
local CHEST_ALONG, CHEST_OUT, CHEST_UP = -1.35, 0.62, 0.62
local HAMMER, DRAWN_POT, TORCH = 33, 19, 14

-- A point in the bookcase's own frame: to the right of its middle, up, and into the wall.
local function point(x, y, z) return storey.point("SE", ALONG + x, y, -z) end

local bookcase = {
  YAW = 120,
  BOX = { point(0, 1.5, 0), { 1.4, 2.8, 2.3 } },
  MIDDLE = point(0, 1.65, 0),
  BOOKS = point(-BAY, MIDDLE + 0.3, 0.076),
  DRAWN_POT = point(BAY, MIDDLE + 0.32, 0.3),
  HAMMER_POT = { 10.42996, 19.5223, -2.678638 },
  CHEST = storey.point("SE", CHEST_ALONG, CHEST_UP + 0.4, CHEST_OUT),
}

-- The middle of a slot's spine, at some height above the shelf.
function bookcase.slot(slot, up) return point(-BAY + (slot - 4) * books.WIDTH, MIDDLE + up, 0.076) end

local function board(y, thickness)
  return box {
    size = { 3 * BAY, thickness, DEPTH - 0.06 }, bevel = 0.015, cell = 0.28, worn = 1.3, material = WOOD,
    pos = { 0, y - thickness / 2, DEPTH / 2 - 0.01 },
  }
end

local function back_board(index)
  return block {
    size = { 3 * BAY / BACK_BOARDS, TOP - 0.1, 0.04 }, bevel = 0.012, cell = 0.2, grain = "y", faces = "front",
    material = materials.wood(index % 2 == 0 and "#D8A470" or "#CC9866"), pos = { 0, 0, BACK },
  }
end

local function carcass()
  local upright = block {
    size = { 0.075, TOP - 0.06, DEPTH }, bevel = 0.02, cell = 0.35, grain = "y", worn = 1.3, material = DARK_WOOD,
    pos = { 0, 0, DEPTH / 2 - 0.04 },
  }
  local function stud(y) return place.row(4, BAY, emblems.rivet { pos = { 0, y - 0.035, -0.04 }, scale = 0.8 }) end
  return {
    place.row(4, BAY, upright), board(LOW, 0.07), board(MIDDLE, 0.07), board(HIGH, 0.06), stud(MIDDLE), stud(HIGH),
    place.row(BACK_BOARDS, 3 * BAY / BACK_BOARDS, back_board),
    block { size = { 3 * BAY + 0.2, 0.15, DEPTH + 0.1 }, bevel = 0.035, material = DARK_WOOD, pos = { 0, 0, 0.35 } },
    block {
      size = { 3 * BAY + 0.24, 0.1, DEPTH + 0.12 }, bevel = 0.035, cell = 0.3, worn = 1.3, material = WOOD,
      pos = { 0, TOP - 0.1, 0.35 },
    },
    box { size = { 3 * BAY + 0.14, 0.04, 0.05 }, bevel = 0.012, material = BRASS, pos = { 0, TOP - 0.12, -0.05 } },
  }
end

-- A brass-bound bay under the same sign as the chest's.
local function puzzle_bay()
  return place.at({ -BAY, MIDDLE, -0.03 }, {
    box { size = { BAY - 0.07, 0.06, 0.03 }, bevel = 0.01, material = BRASS, pos = { 0, -0.035, 0.03 } },
    place.mirror(block { size = { 0.03, 0.87, 0.03 }, bevel = 0.008, material = BRASS, pos = { 0.365, 0, 0.04 } }),
    props.medallion { picture = "shelf/book_emblem", radius = 0.075, pos = { 0, 0.76, BACK } },
  })
end

local function in_bay(bay, y, node, scale) return place.at({ (bay - 2) * BAY, y, 0.3 }, node, 0, scale) end

-- Every other book lies flat, so that only the seven look as if they were meant to be sorted.
local function dressing()
  return {
    in_bay(3, LOW, furniture.scrolls { rows = 2 }), in_bay(2, LOW, vessels.basket {}, 0.62),
    in_bay(1, LOW, props.book_pile { count = 5, seed = 3 }),
    in_bay(2, MIDDLE, { props.book_pile { count = 3, seed = 8 }, props.inkwell { pos = { 0.05, 0.27, 0 } } }),
    in_bay(1, HIGH, props.book_pile { count = 3, seed = 5 }), in_bay(2, HIGH, furniture.scrolls { rows = 2 }),
    in_bay(3, HIGH, props.book_pile { count = 2, seed = 11 }),
    place.at({ -0.7, TOP, 0.36 }, props.book_pile { count = 3, seed = 14 }, 10),
    shapes.panel {
      size = { 2.76, 1.32 }, cell = 0.25, material = materials.picture "shelf/niche", pos = { 0, 3.03, 0.88 },
    },
    emblems.winged_sun { scheme = storey.scheme, pos = { 0, 4.1, -0.05 }, scale = 0.9 },
  }
end

local function book(number)
  local height, width = books.height(number), books.WIDTH - 0.004
  local leather = materials.paint(books.COLORS[number], 0.15)
  local function back(u, v) return { (u - 0.5) * width, v * height, -BOOK_DEPTH / 2 - 0.05 * u * (1 - u) } end
  return {
    name = "quor_3F_hondana_book" .. number, rot = { 0, bookcase.YAW, 0 },
    pos = storey.point("SE", ALONG - BAY + (number - 4) * books.WIDTH, MIDDLE, BOOK_OUT),
    shapes.surface { cells = { 6, 2 }, point = back, material = materials.picture("shelf/spine" .. number, 0.1) },
    block { size = { width - 0.016, height - 0.012, BOOK_DEPTH - 0.01 }, material = materials.matte(palette.cream) },
    place.mirror(block {
      size = { 0.01, height, BOOK_DEPTH }, bevel = 0.003, material = leather, pos = { width / 2 - 0.005, 0, 0 },
    }),
  }
end

local chest = storey.on_wall("SE", CHEST_ALONG, 0, CHEST_OUT, {
  {
    name = "ChestPlinth", C.Renderer { fixed = true },
    furniture.plinth { scheme = storey.scheme, size = { 1.5, CHEST_UP, 1 } },
  },
  storage.chest {
    name = "Chest", pos = { 0, CHEST_UP, -0.1 }, size = { 1.25, 0.46, 0.62 }, lid = { name = "Lid" }, hinge_yaw = 0,
    props.medallion { picture = "shelf/book_emblem", radius = 0.13, pos = { 0, 0.26, -0.32 } },
    props.item(TORCH, 0.98, { name = "Torch", pos = { 0, 0.32, 0 }, rot = { 0, 0, -90 } }),
  },
})

bookcase.objects = {
  storey.on_wall("SE", ALONG, 0, 0, {
    { name = "Bookcase", C.Renderer { fixed = true }, carcass(), puzzle_bay(), dressing() },
    in_bay(3, MIDDLE, props.pot(DRAWN_POT, { name = "Pot19" })),
    { name = "BookcaseLight", pos = { -0.6, 1.4, -1.1 }, C.Light { color = "#FFE6C4", strength = 2.6 } },
  }),
}

local BOOK_NAMES = tables.times(books.COUNT, function(number) return "quor_3F_hondana_book" .. number end)

bookcase.gimmicks = {
  {
    name = "ShikakeBook", C.QuorShikakeBook { m_BookObj = BOOK_NAMES, m_HakoFutaObj = "Chest/Hinge/Lid" },
    tables.times(books.COUNT, book), chest,
  },
  {
    name = "Shikake3F",
    props.crock {
      name = "quor_3f_tsubo_hammer", pos = bookcase.HAMMER_POT, rot = -60,
      props.item(HAMMER, 0.64, { name = "Hammer", pos = { 0, 0.45, 0 }, rot = { -14, 0, -4 } }),
    },
  },
}

return bookcase
