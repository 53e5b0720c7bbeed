-- The three ring coins and the tray's coin, all of radius 0.5.
local answers = require "models.items.answers"
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"

local RADIUS, THICKNESS, RING_SHARE = 0.5, 0.09, 0.68
local EDGE = 0.022
local TURNED_ROUND = { 0, 180, 0 }

-- A brass blank with a raised edge and a picture on its -z side.
local function blank(radius, thickness, picture)
  return {
    { rot = shapes.AXIS_FRONT,
      shapes.cylinder {
        radius = radius, height = thickness, bevel = 0.015, sides = 40, pos = { 0, -thickness / 2, 0 },
        material = materials.BRASS,
      },
      shapes.torus {
        radius = radius - EDGE / 2, thickness = EDGE / 2, sides = 40, pos = { 0, thickness / 2, 0 },
        material = materials.BRASS,
      },
    },
    shapes.disc {
      radius = radius - EDGE / 2, sides = 40, pos = { 0, 0, -thickness / 2 - 0.003 },
      material = materials.picture(picture, 0.4),
    },
  }
end

-- Coin 0 to 5 of the tray, facing -z.
local function tray_coin(index, options)
  return place.prop(options or {}, blank(RADIUS, THICKNESS, "items/tray_coin/" .. index))
end

local function ring_coin(number, ring_name)
  local function ring()
    return { { rot = TURNED_ROUND, blank(RADIUS * RING_SHARE, THICKNESS + 0.04, "items/ring/" .. number) } }
  end
  local head_on = { rot = TURNED_ROUND, pitch = 0 }
  return {
    model = function()
      return { { rot = TURNED_ROUND, blank(RADIUS, THICKNESS, "items/rim/" .. number) }, { name = ring_name, ring() } }
    end,
    zoom = { rot = { 0, 172, 0 }, scale = 1.7 }, portrait = head_on,
    ring = { model = ring, portrait = head_on, share = RING_SHARE },
  }
end

return {
  tray_coin = tray_coin,
  items = {
    [28] = {
      model = function() return tray_coin(answers.MISSING_COIN) end, zoom = { rot = { 8, 20, 0 }, scale = 1.4 },
      size = 80,
    },
    [34] = ring_coin(34, "quor_item_shikake_coin1_naka"),
    [35] = ring_coin(35, "quor_item_shikake_coin2_naka"),
    [36] = ring_coin(36, "quor_item_shikake_coin3_naka"),
  },
}
