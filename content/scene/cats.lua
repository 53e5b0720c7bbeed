-- The four cats, two on 1F and two on 2F. The bells on a collar give a cat's place in the order.
local C = require "lib.component"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local plan = require "models.tower.plan"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local BLACK, BRASS = materials.gem "#2A2838", materials.BRASS
local PLINTH, BUTTON_HEIGHT, LID_RADIUS = 0.95, 0.33, 0.15
local POOL_DECK, BELL_DEGREES = 0.8, 30
local FLOOR1, FLOOR2 = plan.storey("floor1").floor, plan.storey("floor2").floor

local cats = {
  PATH = "ShikakeObj/ShikakeNekoOkimono/",
  -- They differ in lightness too.
  EYE_COLORS = { "#FFE84A", "#2A5CFF", "#F0362A", "#3FE0A0" },
  EYES_OFF = "#77726C",
  PLACES = {
    { pos = { -2.15, FLOOR1 + POOL_DECK, 7.2 }, yaw = -12 }, { pos = { 2.15, FLOOR1 + POOL_DECK, 7.2 }, yaw = 12 },
    { pos = { -1.3, FLOOR2, 9.2 }, yaw = 0 }, { pos = { 1.3, FLOOR2, 9.2 }, yaw = 0 },
  },
}

function cats.path(number) return cats.PATH .. "quor_neko_okimono" .. number end

local function ball(radius, pos, material, rot)
  return shapes.ball { radius = radius, sides = 14, material = material or BLACK, pos = pos, rot = rot }
end

local function body()
  local trunk = { { 0, 0 }, { 0.3, 0.03 }, { 0.34, 0.25 }, { 0.27, 0.55 }, { 0.21, 0.8 }, { 0.15, 1 }, { 0.13, 1.18 } }
  local tail = { { 0, 0.08, 0.33 }, { 0.34, 0.06, 0.28 }, { 0.43, 0.06, -0.05 }, { 0.28, 0.06, -0.36 } }
  local foreleg = { { 0.11, 0.68, -0.12 }, { 0.1, 0.35, -0.2 }, { 0.1, 0.07, -0.22 } }
  return {
    shapes.lathe {
      profile = trunk, smooth = true, sides = 16, material = BLACK, pos = { 0, 0, 0.1 }, rot = { -7, 0, 0 },
    },
    ball({ 0.17, 0.24, 0.16 }, { 0, 0.7, -0.08 }),
    shapes.tube { path = tail, radius = 0.05, material = BLACK },
    place.mirror {
      shapes.tube { path = foreleg, radius = 0.065, material = BLACK },
      ball({ 0.078, 0.055, 0.11 }, { 0.1, 0.05, -0.27 }), ball({ 0.14, 0.23, 0.25 }, { 0.22, 0.22, 0.04 }),
    },
  }
end

local function on_eyes(node) return place.mirror(place.at({ 0.115, 0.03, -0.195 }, node, { 0, -24, 14 })) end

local function head()
  local ear = { { 0.11, 0 }, { 0.1, 0.1 }, { 0.05, 0.22 }, { 0, 0.29 } }
  return {
    pos = { 0, 1.28, -0.07 },
    ball({ 0.27, 0.225, 0.23 }), ball({ 0.11, 0.075, 0.1 }, { 0, -0.08, -0.17 }),
    ball(0.026, { 0, -0.045, -0.265 }, BRASS),
    place.mirror(place.at({ 0.15, 0.12, 0 }, {
      shapes.lathe { profile = ear, smooth = true, sides = 10, material = BLACK, scale = { 1, 1, 0.6 } },
      ball({ 0.045, 0.09, 0.02 }, { 0, 0.12, -0.045 }, BRASS),
    }, { 0, 0, -16 })),
    on_eyes { ball({ 0.094, 0.066, 0.016 }, nil, BRASS), ball({ 0.014, 0.046, 0.012 }, { 0, 0, -0.022 }) },
    { name = "Eyes", on_eyes(ball({ 0.082, 0.055, 0.025 }, nil, materials.glow("#FFFFFF", 1.3))) },
  }
end

local function collar(bells)
  local function bell(index)
    local angle = (index - (bells + 1) / 2) * BELL_DEGREES
    return place.at(vector.polar(180 + angle, 0.255, -0.1), {
      ball(0.058, nil, BRASS),
      shapes.box { size = { 0.012, 0.04, 0.1 }, material = materials.SOOT, pos = { 0, -0.03, -0.008 } },
    }, angle)
  end
  return {
    pos = { 0, 1.01, -0.03 }, rot = { -14, 0, 0 },
    shapes.torus { radius = 0.175, thickness = 0.042, sides = 16, material = materials.RED },
    { name = "Bells", tables.times(bells, bell) },
  }
end

-- A brass medallion with a paw print hangs from a pin, and swings up to show the button.
local function lid(number)
  local function pad(radius, x, y) return ball({ radius, radius * 0.85, 0.01 }, { x, y, -0.022 }, materials.RED) end
  return {
    name = "quor_neko_okimono_futa" .. number, pos = { 0, BUTTON_HEIGHT + LID_RADIUS + 0.01, -0.485 },
    ball(0.03, nil, BRASS),
    place.at({ 0, -LID_RADIUS - 0.01, 0 }, {
      shapes.extrusion { outline = outline.circle(LID_RADIUS, 22), depth = 0.04, bevel = 0.015, material = BRASS },
      pad(0.055, 0, -0.035), place.mirror { pad(0.026, 0.032, 0.06), pad(0.024, 0.082, 0.02) },
    }),
  }
end

local function plinth()
  local function slab(width, height, y, color)
    return shapes.block {
      size = { width, height, width }, bevel = 0.04, cell = 0.2, material = materials.stone(color), pos = { 0, y, 0 },
    }
  end
  return {
    slab(1, 0.13, 0, "#EADDB2"), slab(0.84, PLINTH - 0.1, 0.05, "#34568E"), slab(0.9, 0.11, PLINTH - 0.11, "#EADDB2"),
    shapes.disc { radius = 0.125, material = materials.SOOT, pos = { 0, BUTTON_HEIGHT, -0.425 } },
  }
end

local function figurine(number)
  local where = cats.PLACES[number]
  return {
    name = "quor_neko_okimono" .. number, pos = where.pos, rot = { 0, where.yaw, 0 }, C.Renderer { fixed = true },
    plinth(), lid(number), place.at({ 0, PLINTH, 0 }, { body(), head(), collar(number) }),
    { name = "Button", pos = { 0, BUTTON_HEIGHT, -0.425 }, ball({ 0.09, 0.09, 0.035 }, nil, materials.RUBY) },
  }
end

local function of_each(part)
  return tables.times(4, function(number) return ("quor_neko_okimono%d/" .. part):format(number, number) end)
end

cats.gimmick = {
  name = "ShikakeNekoOkimono", tables.times(4, figurine),
  C.QuorShikakeNekoOkimono {
    m_FutaObj = of_each "quor_neko_okimono_futa%d", m_ButtonObj = of_each "Button", m_NekoEyeRenderer = of_each "Eyes",
    m_NekoEyeOffColor = cats.EYES_OFF, m_NekoEyeColor = cats.EYE_COLORS,
  },
}

return cats
