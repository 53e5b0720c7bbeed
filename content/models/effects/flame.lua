-- A fire that burns upwards from its origin: `flame { pos = ..., size = 0.4 }`. Size 1 fills a brazier: 0.9 wide and
-- 1.3 high. Below 0.2 it is a candle's single tongue. `blue` makes it a magic fire. It gives no light of its own.
local effect = require "models.effects.effect"
local tables = require "lib.tables"
local vector = require "lib.vector"

local WARM = { halo = "#FF7A14", rim = "#F4500E", body = "#FF9A16", heart = "#FFD83A", core = "#FFF4A8" }
local BLUE = { halo = "#2A7CFF", rim = "#2458F0", body = "#36A4FF", heart = "#8CE6FF", core = "#F0FFFF" }
local CANDLE_SIZE, SPARKING_SIZE = 0.2, 0.5
local SIDE_TONGUES = 5

local function halo(colors)
  return {
    rate = 3, life = { 1, 1 }, offset = { 0, 0.45, 0 }, size = { 1.9, 2.3 }, additive = 1,
    colors = { colors.halo .. "00", colors.halo .. "48", colors.halo .. "00" },
  }
end

-- Teardrops that rise one inside another and shrink to a tip.
local function tongue(foot, height, width, root, tip)
  return {
    shape = "teardrop", rate = 11, life = { 0.5, 0.72 }, offset = foot, area = { width * 0.12, 0, width * 0.12 },
    velocity = { foot[1] * 0.1, height * 1.25, foot[3] * 0.1 }, sway = width * 0.16, swayRate = 1.4,
    size = { width * 0.9, width * 1.1 }, stretch = 1.9, angle = { -7, 7 }, sizes = { 0.6, 1, 0.78, 0.5, 0.14 },
    colors = { root .. "00", root .. "F0", root .. "F0", tip .. "E6", tip .. "A0" }, additive = 0.08,
  }
end

local function sparks(colors)
  return {
    rate = 5, life = { 1.2, 2.2 }, offset = { 0, 0.6, 0 }, area = { 0.3, 0.1, 0.3 }, velocity = { 0, 0.85, 0 },
    scatter = 0.25, sway = 0.16, swayRate = 0.7, size = { 0.07, 0.11 }, sizes = { 1, 0.9, 0.4 }, additive = 0.6,
    colors = { colors.core, colors.heart, colors.body .. "00" },
  }
end

local function fire(colors, size)
  local emitters = { halo(colors), tongue({ 0, 0.2, 0 }, 1.1, 0.5, colors.body, colors.rim) }
  for index = 1, SIDE_TONGUES do
    local foot = vector.polar(360 * index / SIDE_TONGUES + 10, 0.27, 0.13)
    emitters[#emitters + 1] = tongue(foot, 0.5 + 0.14 * (index % 3), 0.34, colors.body, colors.rim)
  end
  local heart = tongue({ 0, 0.14, 0 }, 0.62, 0.34, colors.heart, colors.heart)
  return tables.join(emitters, {
    tables.merge(heart, { rate = 24, area = { 0.24, 0, 0.24 }, gather = 0.4 }),
    tables.merge(tongue({ 0, 0.12, 0 }, 0.3, 0.3, colors.core, colors.heart), {
      additive = 0.05, area = { 0.1, 0, 0.1 },
    }),
    size >= SPARKING_SIZE and sparks(colors) or nil,
  })
end

local function candle(colors)
  return {
    halo(colors),
    tongue({ 0, 0.42, 0 }, 0.5, 0.62, colors.body, colors.body),
    tongue({ 0, 0.32, 0 }, 0.25, 0.42, colors.core, colors.heart),
  }
end

return function(options)
  local size, colors = options.size or 1, options.blue and BLUE or WARM
  local emitters = size < CANDLE_SIZE and candle(colors) or fire(colors, size)
  return effect.stream(tables.merge(options, { scale = size }), "Flame", emitters)
end
