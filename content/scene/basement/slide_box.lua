-- The box with five slides that holds the magic key, and the five urns that are its clue.
local C = require "lib.component"
local answers = require "scene.basement.answers"
local crypt = require "models.props.crypt"
local emblems = require "models.props.emblems"
local furniture = require "models.props.furniture"
local hall = require "scene.basement.hall"
local items = require "models.items"
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local storey, BRASS, WOOD = hall.storey, materials.BRASS, materials.DARK_WOOD
local MAGIC_KEY = 16
local SCALE, PLINTH = 1.4, 1.1
-- The box's own front is +z, so its first slide has the largest x.
local SLIDE_X, SLIDE_Y = { 0.242417, 0.07045013, -0.101517, -0.2734824, -0.4455411 }, 0.2746722
local MARKS_X = 0.44
local WIDTH, DEPTH, HALF_HEIGHT = 1.26, 1.1, 0.25
local BENCH_HEIGHT, URN_PITCH = 0.95, 0.7

local box = {
  NAME = "quor_b1f_shikake_slider_box", SCALE = SCALE, YAW = hall.EAST + 12,
  STOPS = { 0.361084, 0.186, 0.012, -0.159, -0.331 },
  CENTER = vector.turn({ 1.15, storey.floor + PLINTH + HALF_HEIGHT * SCALE, 4.6 }, hall.EAST),
  URN_LIDS = storey.point("NE", -0.6, BENCH_HEIGHT + 1, 0.8),
}

local function piece(size, pos, material, name)
  return shapes.box {
    name = name, size = size, pos = pos, bevel = math.min(0.018, size[2] / 3), cell = 0.15, material = material,
  }
end

local function casing()
  local post = shapes.cylinder { radius = 0.05, height = 0.52, bevel = 0.015, material = BRASS, pos = { 0, -0.25, 0 } }
  return {
    piece({ WIDTH, 0.07, DEPTH }, { 0, 0.2, 0 }, WOOD), piece({ WIDTH, 0.04, DEPTH }, { 0, -0.23, 0 }, WOOD),
    piece({ WIDTH - 0.08, 0.02, DEPTH - 0.08 }, { 0, 0.237, 0 }, BRASS),
    piece({ WIDTH - 0.13, 0.02, DEPTH - 0.13 }, { 0, 0.241, 0 }, materials.paint("#C89868", 0.15)),
    piece({ WIDTH, 0.44, 0.05 }, { 0, 0, -0.52 }, WOOD),
    place.mirror {
      piece({ 0.16, 0.44, DEPTH - 0.02 }, { 0.54, 0, 0 }, WOOD),
      piece({ 0.02, 0.24, 0.8 }, { 0.622, 0, 0 }, materials.TEAL),
    },
    place.corners(WIDTH / 2 - 0.015, DEPTH / 2 - 0.015, post),
  }
end

-- A shape, and a line from it across all the tracks.
local function stop_mark(z, level)
  local picture = materials.picture("clues/basement/" .. answers.STOP_SHAPES[level])
  return {
    shapes.cylinder { radius = 0.083, height = 0.012, sides = 18, material = BRASS, pos = { MARKS_X, 0.25, z } },
    shapes.disc { radius = 0.074, material = picture, pos = { MARKS_X, 0.264, z }, rot = { 90, 180, 0 } },
    piece({ 0.88, 0.004, 0.008 }, { -0.08, 0.252, z }, materials.CREAM),
  }
end

-- Each knob is one of the urns in small.
local function slide(x, index)
  return {
    piece({ 0.04, 0.008, 0.82 }, { x, 0.253, 0.015 }, materials.SOOT, "Track" .. index),
    {
      name = "quor_b1f_shikake_slider_slide" .. index, pos = { x, SLIDE_Y, box.STOPS[1] },
      crypt.urn { scale = { 0.22, 0.13, 0.22 }, pos = { 0, -0.02, 0 } },
      shapes.ball { radius = { 0.05, 0.018, 0.05 }, material = materials.paint("#3A5AA0", 0.6), pos = { 0, 0.108, 0 } },
    },
  }
end

local hatch = {
  name = "Hatch", pos = { 0, -0.21, 0.52 },
  piece({ 0.92, 0.37, 0.03 }, { 0, 0.185, 0.015 }, BRASS),
  piece({ 0.84, 0.29, 0.02 }, { 0, 0.185, 0.03 }, materials.TEAL),
  emblems.winged_sun { scheme = storey.scheme, pos = { 0, 0.19, 0.04 }, rot = 180, scale = 0.28 },
}

local tray = {
  name = "Tray", pos = { 0, -0.17, 0 },
  piece({ 0.84, 0.05, 0.86 }, { 0, 0, 0.02 }, materials.cloth "#8C2430"),
  piece({ 0.88, 0.11, 0.04 }, { 0, 0.02, 0.46 }, BRASS),
  place.mirror(piece({ 0.03, 0.1, 0.88 }, { 0.425, 0.02, 0.02 }, BRASS)),
  { name = "Key", pos = { 0, 0.06, 0.14 }, rot = { 90, 165, 0 }, scale = 0.62, items.model(MAGIC_KEY) },
}

box.node = {
  name = box.NAME, pos = box.CENTER, rot = { 0, box.YAW + 180, 0 }, scale = SCALE,
  casing(), tables.map(box.STOPS, stop_mark), tables.map(SLIDE_X, slide), hatch, tray,
}

local function urn(index)
  return { name = "Urn" .. index, crypt.urn { picture = "clues/basement/" .. answers.URN_SHAPES[index], detail = 1.4 } }
end

box.objects = {
  {
    name = "SlideBoxPlinth", C.Renderer { fixed = true },
    storey.at(box.CENTER[1], box.CENTER[3], furniture.plinth {
      scheme = storey.scheme, size = { 1.9, PLINTH, 1.6 },
    }, box.YAW),
  },
  {
    name = "Urns", pos = box.URN_LIDS, rot = { 0, hall.EAST, 0 }, C.Renderer { fixed = true },
    furniture.plinth { scheme = storey.scheme, size = { 3.9, BENCH_HEIGHT, 1.1 }, pos = { 0, -1 - BENCH_HEIGHT, 0 } },
    place.at({ 0, -1, 0 }, place.row(#answers.URN_SHAPES, URN_PITCH, urn)),
  },
}

return box
