-- The tower from outside: three painted tiers on a stepped base, under a flaring cornice.
local C = require "lib.component"
local column = require "models.tower.column"
local emblems = require "models.props.emblems"
local hall = require "scene.floor4.hall"
local masonry = require "models.tower.masonry"
local materials = require "lib.materials"
local outline = require "lib.outline"
local palette = require "lib.palette"
local place = require "lib.place"
local plan = require "models.tower.plan"
local portal = require "models.props.portal"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local textiles = require "models.props.textiles"
local vector = require "lib.vector"

local SAND, PALE, DOORWAY = materials.SAND, materials.PALE, hall.BRIDGE_DOORWAY
local LAMPLIGHT = materials.glow("#FFB850", 2)
local FRIEZE, COARSE = 1.7, 0.4

local tower = { ROOF = 39.5, ROOF_APOTHEM = 12.2, FACE = plan.APOTHEM + plan.THICKNESS }

-- From the ground up. Each is painted like the storey within, and has rows of `windows` = { sill, count, height }.
local TIERS = {
  { from = 0, to = 10.4, apothem = 13.2, scheme = "floor1", windows = { { 3, 2, 3.4 } } },
  { from = 10.4, to = 24, apothem = 12.1, scheme = "floor3", windows = { { 12.4, 3, 2.6 }, { 17.6, 2, 3 } } },
  { from = 24, to = 37.6, apothem = tower.FACE, scheme = "floor4", windows = { { 32.6, 3, 2.2 } }, has_hall = true },
}

local function half_side(apothem) return apothem * plan.CORNER / plan.APOTHEM / 2 end

-- Stands on the outside of the side at that yaw, with its back to the tower.
function tower.on_side(yaw, apothem, y, node) return place.at(vector.polar(yaw, apothem, y), node, yaw + 180) end

-- A moulding round the whole tower, from { apothem, y } points going up on the outside.
local function belt(profile, material)
  local function span(index)
    local function edge(point)
      return tables.times(9, function(step) return { half_side(point[1]) * (step - 5) / 4, point[2], -point[1] } end)
    end
    return shapes.surface { rows = { edge(profile[index]), edge(profile[index + 1]) }, steps = 1, material = material }
  end
  return place.ring(6, tables.times(#profile - 1, span))
end

local function window(height, scheme)
  local width = height * 0.45
  return {
    shapes.extrusion {
      outline = outline.arch(width + 0.6, height + 0.3, 4),
      holes = { outline.moved(outline.arch(width, height - 0.1, 4), 0, 0.1) },
      depth = 0.5, material = PALE,
    },
    shapes.panel {
      size = { width + 0.1, height * 0.94 }, cell = 2, material = LAMPLIGHT, pos = { 0, height * 0.49, -0.06 },
      tint = { { color = "#FF9860", from = { 0, -height / 2, 0 }, to = { 0, height / 2, 0 } } },
    },
    shapes.block {
      size = { 0.1, height, 0.2 }, cell = 5, faces = "front", material = materials.DARK_WOOD, pos = { 0, 0, -0.06 },
    },
    shapes.box {
      size = { width, 0.1, 0.2 }, cell = 5, faces = "front", material = materials.DARK_WOOD,
      pos = { 0, height * 0.62, -0.06 },
    },
    shapes.box { size = { width + 1, 0.3, 0.9 }, cell = 5, material = materials.paint(scheme.main) },
  }
end

-- The bay that holds the stairs behind the lift door.
local function stair_bay(scheme)
  local function storey(width, depth, from, to, material)
    return shapes.block {
      size = { width, to - from, depth }, bevel = 0.12, cell = 3, faces = "front left right top bottom",
      material = material, pos = { 0, from, -depth / 2 },
    }
  end
  return place.at({ -hall.LIFT_DOORWAY.along, 0, 0 }, {
    storey(3.4, 1.7, -2, -1, PALE), storey(4.2, 2.5, -1.1, 5, SAND),
    storey(4.8, 2.8, 4.9, 5.5, materials.stone(scheme.main)),
    place.at({ 0, 1, -2.5 }, window(3, scheme)),
  })
end

-- What a side of the entrance hall shows: its doorway, its stairs, or a window between banners.
local function hall_front(scheme, side)
  if side == DOORWAY.side then
    return portal { scheme = scheme, width = DOORWAY.width, height = DOORWAY.height, detail = 0.6 }
  end
  if side == hall.LIFT_DOORWAY.side then return stair_bay(scheme) end
  local banner = textiles.banner { scheme = scheme, width = 1.5, pos = { 3.2, 6, 0 }, detail = COARSE }
  return { place.at({ 0, 1.2, 0 }, window(4, scheme)), place.mirror(banner) }
end

local function wall(tier, side)
  local scheme, half, frieze = palette.schemes[tier.scheme], half_side(tier.apothem), tier.to - FRIEZE - 0.4
  local floor, has_doorway = hall.storey.floor, tier.has_hall and side == DOORWAY.side
  local gap = { -DOORWAY.width / 2 - 0.1, floor - 0.2, DOORWAY.width / 2 + 0.1, floor + DOORWAY.height + 0.1 }
  local block_scale = tier.has_hall and 1.5 or 2.1
  local function shrunk(area) return vector.scale(area, 1 / block_scale) end
  local function band(name, from, to)
    local picture = materials.picture(("ornament/%s/%s"):format(tier.scheme, name))
    return place.at({ 0, 0, -0.06 }, masonry.band({ -half, from, half, to }, picture))
  end
  return {
    {
      scale = block_scale,
      masonry.blocks(shrunk { -half, tier.from, half, frieze }, SAND, has_doorway and { shrunk(gap) } or nil, 2),
    },
    band("frieze", frieze, frieze + FRIEZE), band("skirting", tier.from + 0.1, tier.from + 0.95),
    tables.map(tier.windows, function(row)
      return place.at({ 0, row[1], 0 }, place.row(row[2], half * 1.5 / row[2], window(row[3], scheme)))
    end),
    tier.has_hall and place.at({ 0, floor, 0 }, hall_front(scheme, side)) or false,
  }
end

-- A pier up each corner; the entrance hall's are lotus columns.
local function pier(tier)
  local scheme, height = palette.schemes[tier.scheme], tier.to - tier.from
  local at = vector.polar(30, tier.apothem / vector.cos(30), tier.from)
  if tier.has_hall then
    return column { scheme = scheme, height = height / 1.5, pos = at, rot = 30, scale = 1.5, detail = 0.5 }
  end
  local function course(index)
    local width = 2.7 - index * 0.16
    return shapes.block {
      size = { width, height / 6 + 0.05, width }, bevel = 0.14, cell = 3, pos = { 0, (index - 1) * height / 6, 0 },
      material = index == 5 and materials.stone(scheme.main) or PALE,
    }
  end
  return place.at(at, {
    tables.times(6, course),
    shapes.cylinder {
      radius = 1.1, top = 0, height = 1.5, sides = 4, material = materials.BRASS, pos = { 0, height, 0 }, rot = 45,
    },
  }, 30)
end

local function ledges(tier)
  local face, top = tier.apothem, tier.to
  local under = top - FRIEZE - 0.4
  return {
    belt({ { face, under - 0.3 }, { face + 0.25, under - 0.2 }, { face + 0.25, under }, { face, under + 0.05 } }, PALE),
    belt({
      { face, top - 0.45 }, { face + 0.5, top - 0.2 }, { face + 0.5, top + 0.1 }, { face - 1.1, top + 0.15 },
    }, PALE),
  }
end

-- Painted leaves that curve out under the roof.
local function cornice()
  local scheme, foot, count = palette.schemes.floor4, TIERS[#TIERS].to, 15
  local colors = { scheme.main, scheme.light, scheme.accent, scheme.light, scheme.second, scheme.light }
  return tables.times(count, function(index)
    local function point(u, v)
      local apothem = vector.mix(tower.FACE, tower.ROOF_APOTHEM, v * v)
      return {
        half_side(apothem) * (2 * (index - 1 + u) / count - 1), vector.mix(foot, tower.ROOF - 0.3, v),
        tower.FACE - apothem,
      }
    end
    local material = materials.stone(tables.cycle(colors, math.abs(index - 8) + 1))
    return shapes.surface { cells = { 1, 3 }, steps = 1, point = point, material = material }
  end)
end

local function base()
  local foot = TIERS[1].apothem
  return tables.times(3, function(step)
    local apothem, top = foot + 1.2 + step * 1.3, 0.9 - step * 0.8
    return belt({ { apothem, top - 3 }, { apothem, top }, { apothem - 2.6, top } }, step == 2 and SAND or PALE)
  end)
end

local function side(name, yaw)
  local crest = emblems.winged_sun { scheme = palette.schemes.floor3, scale = 1.7, detail = COARSE }
  return {
    name = "Side" .. name, C.Renderer { fixed = true },
    tables.map(TIERS, function(tier)
      return { tower.on_side(yaw, tier.apothem, 0, wall(tier, name)), { rot = { 0, yaw, 0 }, pier(tier) } }
    end),
    tower.on_side(yaw, tower.FACE, 0, cornice()), tower.on_side(yaw, TIERS[1].apothem + 0.1, 7.2, crest),
  }
end

local function rim()
  local edge, top = tower.ROOF_APOTHEM + 0.2, tower.ROOF + 0.02
  return belt({ { edge - 0.3, top - 0.37 }, { edge, top - 0.32 }, { edge, top }, { plan.APOTHEM + 0.5, top } }, PALE)
end

tower.node = { name = "Tower", C.Renderer { fixed = true }, base(), rim(), tables.map(TIERS, ledges) }
for _, name in ipairs { "N", "NE", "SE", "S", "SW", "NW" } do table.insert(tower.node, side(name, plan.YAW[name])) end

return tower
