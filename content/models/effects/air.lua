-- Things that hang in the air or fly through it. `area` is the radii of the space that they start in, about the origin.
-- Streams go on for ever, or for `seconds`; then, like the bursts, they remove themselves.
local effect = require "models.effects.effect"

local air = {}

local GOLD, ICE, MIST, DUST, SMOKE, WATER = "#FFE07A", "#E4F8FF", "#CFEBFF", "#D8BE98", "#E8E2E6", "#A8DCFF"

local function volume_factor(area) return math.max(0.5, area[1] + area[2] + area[3]) end

-- Stream: white glints that come and go on ice.
function air.ice_sparkle(options)
  local area = options.area or { 1, 1.5, 0.2 }
  return effect.stream(options, "IceSparkle", { {
    shape = "star", rate = 2 * volume_factor(area), life = { 0.9, 1.5 }, area = area, size = { 0.3, 0.6 },
    stretch = 1.25, sizes = effect.TWINKLE, colors = { options.color or "#FFFFFF" }, additive = 0.7,
  } })
end

-- Stream: cold air that creeps outwards along the floor.
function air.mist(options)
  local area = options.area or { 1.2, 0, 0.5 }
  return effect.stream(options, "Mist", { {
    shape = "puff", rate = 1.4 * volume_factor(area), life = { 2.5, 3.5 }, offset = { 0, 0.35, 0 }, area = area,
    outward = { 0.08, 0.2 }, velocity = { 0, 0.05, 0 }, size = { 0.9, 1.3 }, stretch = 0.6, sizes = { 0.6, 1, 1.2 },
    colors = effect.fading(options.color or MIST, "30"), additive = 0.4,
  } })
end

-- Stream: smoke, or with a small `scale` steam.
function air.smoke(options)
  return effect.stream(options, "Smoke", { {
    shape = "puff", rate = 6, life = { 1.8, 2.6 }, area = options.area or { 0.15, 0, 0.15 }, velocity = { 0, 0.7, 0 },
    scatter = 0.12, sway = 0.18, swayRate = 0.4, size = { 0.55, 0.8 }, sizes = { 0.35, 0.8, 1.1, 1.3 },
    angle = { 0, 360 }, spin = { -30, 30 }, colors = effect.fading(options.color or SMOKE, "58"), inWorld = true,
  } })
end

-- Stream: stars and motes that drift upwards.
function air.sparkles(options)
  local area, color = options.area or { 0.4, 0.3, 0.4 }, options.color or GOLD
  return effect.stream(options, "Sparkles", {
    {
      rate = 12 * volume_factor(area), life = { 0.9, 1.6 }, area = area, velocity = { 0, 0.45, 0 }, sway = 0.08,
      size = { 0.06, 0.12 }, sizes = effect.POP, colors = { color }, additive = 0.6, inWorld = true,
    },
    {
      shape = "star", rate = 7 * volume_factor(area), life = { 0.7, 1.3 }, area = area, velocity = { 0, 0.3, 0 },
      size = { 0.2, 0.4 }, sizes = effect.TWINKLE, spin = { -50, 50 }, colors = { "#FFFFFF", color, color },
      additive = 0.5, inWorld = true,
    },
  })
end

-- Burst: a flash and a shower of stars.
function air.magic_burst(options)
  local color = options.color or GOLD
  return effect.once(options, "MagicBurst", {
    { burst = 1, life = 0.5, size = 2.6, sizes = { 0.4, 1, 1.1 }, colors = { "#FFFFFF", color .. "00" }, additive = 1 },
    {
      shape = "ring", burst = 1, life = 0.5, size = 2.4, sizes = { 0.1, 0.7, 0.9, 1 },
      colors = { color, color .. "00" }, additive = 0.7,
    },
    {
      shape = "star", burst = 26, life = { 0.7, 1.4 }, outward = { 1.5, 4 }, drag = 3, gravity = 0.6,
      size = { 0.25, 0.5 }, sizes = effect.POP, spin = { -120, 120 }, colors = { "#FFFFFF", color, color },
      additive = 0.5,
    },
  })
end

-- Burst: a cloud of dust with bits of stone in it.
function air.dust(options)
  local area, color = options.area or { 0.5, 0.3, 0.5 }, options.color or DUST
  local amount = math.ceil(volume_factor(area) * 10)
  return effect.once(options, "Dust", {
    {
      shape = "puff", burst = amount, life = { 1.2, 2.2 }, area = area, outward = { 0.8, 2.2 }, drag = 2.2,
      gravity = -0.15, size = { 0.9, 1.5 }, sizes = { 0.4, 0.9, 1.1, 1.2 }, angle = { 0, 360 }, spin = { -25, 25 },
      colors = { color .. "C0", color .. "A0", color .. "50", color .. "00" },
    },
    {
      shape = "shard", burst = amount, life = { 0.6, 1 }, area = area, outward = { 1, 2.6 }, velocity = { 0, 2, 0 },
      gravity = 9, size = { 0.08, 0.2 }, sizes = { 1, 1, 1, 0 }, angle = { 0, 360 }, spin = { -400, 400 },
      colors = { "#9A7A56" },
    },
  })
end

-- Stream: water thrown up in drops, over its own foam.
function air.splash(options)
  local area, color = options.area or { 0.5, 0, 0.5 }, options.color or WATER
  return effect.stream(options, "Splash", {
    {
      shape = "puff", rate = 8 * volume_factor(area), life = { 0.6, 1 }, area = area, velocity = { 0, 0.5, 0 },
      size = { 0.45, 0.8 }, sizes = { 0.4, 1, 1.1 }, angle = { 0, 360 }, colors = effect.fading(ICE, "90"),
    },
    {
      shape = "teardrop", rate = 30 * volume_factor(area), life = { 0.55, 0.8 }, area = area, velocity = { 0, 3, 0 },
      scatter = { 1.4, 1, 1.4 }, gravity = 8, size = { 0.07, 0.15 }, stretch = 1.4, sizes = { 1, 1, 0.4 },
      colors = { ICE, color, color }, additive = 0.2,
    },
  })
end

return air
