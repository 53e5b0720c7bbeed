-- The magician's flight and his ice magic.
local effect = require "models.effects.effect"
local tables = require "lib.tables"
local vector = require "lib.vector"

local WHITE, FROST, ICE, DEEP = "#FFFFFF", "#DDF4FF", "#8CD8FF", "#2E86F0"

-- The game hangs the smoke upside down ahead of him; this leads back to the cloud under his feet.
local TO_THE_CLOUD = vector.rotate(vector.turn({ -0.17, 0.2, -0.9 }, 164.4), { 180, 0, 0 })
local FLIGHT_SECONDS = 5.5

local smoke = {
  {
    shape = "puff", rate = 22, duration = FLIGHT_SECONDS, life = { 1, 1.6 }, offset = TO_THE_CLOUD,
    area = { 0.25, 0.05, 0.25 }, scatter = 0.2, size = { 0.45, 0.7 }, sizes = { 0.5, 1, 1.1, 0.9 }, angle = { 0, 360 },
    spin = { -40, 40 }, colors = effect.fading("#F4EEFF", "B0"), inWorld = true,
  },
  {
    shape = "star", rate = 18, duration = FLIGHT_SECONDS, life = { 0.8, 1.5 }, offset = TO_THE_CLOUD, area = 0.4,
    gravity = 0.5, size = { 0.15, 0.32 }, sizes = effect.TWINKLE, colors = { "#FFE890" }, additive = 0.5,
    inWorld = true,
  },
}

-- A ball of cold that swells for three seconds as it draws frost out of the air. The game throws and removes it.
local SWELLING = { 0, 0.5, 0.72, 0.88, 1, 1, 1 }
local function ball(shape, size, color, extra)
  return tables.merge({
    shape = shape, burst = 1, life = 4.5, size = size, sizes = SWELLING, colors = { color },
  }, extra)
end

local ice_ball = {
  {
    shape = "puff", rate = 45, delay = 3, life = 0.5, area = 0.15, size = 0.7, sizes = { 1, 0.2 },
    colors = { FROST .. "A0", ICE .. "00" }, additive = 0.5, inWorld = true,
  },
  ball("dot", 1.7, DEEP .. "80", { additive = 0.8 }),
  ball("puff", 0.85, DEEP, { spin = 140 }), ball("puff", 0.6, ICE .. "C0", { spin = -200 }),
  ball("ring", 0.68, FROST .. "B0"), ball("dot", 0.4, WHITE),
  ball("star", 1.2, WHITE .. "70", { spin = 45, additive = 0.8 }),
  {
    shape = "ring", rate = 2, duration = 2.4, life = 0.6, size = 1.9, sizes = { 1, 0.25 },
    colors = { ICE .. "00", ICE .. "A0" }, additive = 0.8,
  },
  {
    shape = "shard", rate = 26, life = 0.7, area = 1, rim = true, gather = 0.85, orbit = 160, size = { 0.06, 0.12 },
    stretch = 1.7, angle = { 0, 360 }, spin = { -200, 200 }, colors = { ICE .. "00", FROST, WHITE }, additive = 0.4,
  },
}

-- A flash, a ring and splinters, `size` across.
local function impact(size)
  return {
    {
      burst = 1, life = 0.7, size = size * 1.4, sizes = { 0.4, 1, 1.1 }, colors = { FROST, DEEP .. "C0", DEEP .. "00" },
      additive = 0.4,
    },
    {
      shape = "ring", burst = 1, life = 0.6, size = size * 1.3, sizes = { 0.1, 0.7, 0.9, 1 },
      colors = { ICE, DEEP .. "00" }, additive = 0.4,
    },
    { shape = "star", burst = 1, life = 0.45, size = size * 1.1, sizes = effect.POP, angle = 15, colors = { FROST } },
    {
      shape = "shard", burst = 44, life = { 0.8, 1.5 }, outward = { size * 0.6, size * 1.8 }, drag = 2.5, gravity = 3,
      size = { size * 0.03, size * 0.075 }, stretch = 1.8, sizes = { 1, 1, 0.8, 0 }, angle = { 0, 360 },
      spin = { -300, 300 }, colors = { WHITE, ICE, ICE }, additive = 0.2,
    },
  }
end

-- Frost that races outwards in the plane across y, which points back at the magician.
local freeze = {
  {
    shape = "ring", rate = 2.5, duration = 1, life = 1.3, offset = { 0, 1, 0 }, size = 13,
    sizes = { 0.05, 0.6, 0.88, 1 }, colors = { FROST .. "C0", ICE .. "00" }, additive = 0.7,
  },
  {
    shape = "puff", rate = 22, duration = 1.9, life = { 1.3, 1.9 }, offset = { 0, 0.9, 0 }, area = { 0.6, 0, 0.6 },
    outward = { 3, 7.5 }, drag = 1.3, size = { 2, 3.2 }, sizes = { 0.3, 0.9, 1.1, 1.2 }, angle = { 0, 360 },
    spin = { -30, 30 }, colors = effect.fading("#A4DAFF", "78"), additive = 0.15,
  },
  {
    picture = "effects/snowflake", rate = 36, duration = 2.2, life = { 1.2, 2 }, offset = { 0, 1.1, 0 },
    area = { 0.5, 0, 0.5 }, outward = { 2, 7 }, drag = 1.2, gravity = 0.7, size = { 0.3, 0.75 }, sizes = effect.POP,
    angle = { 0, 60 }, spin = { -90, 90 },
  },
  {
    shape = "star", rate = 26, duration = 2.8, life = 0.7, offset = { 0, 1.1, 0 }, area = { 5, 0, 5 },
    size = { 0.5, 1.1 }, sizes = effect.TWINKLE, additive = 0.7,
  },
}

-- Stars that wind upwards where the stairs will stand.
local winding = {
  shape = "star", rate = 60, duration = 2.2, life = { 1.4, 1.9 }, offset = { 0, -2.5, 0 }, area = { 1.6, 0, 1.6 },
  rim = true, orbit = 260, velocity = { 0, 4, 0 }, size = { 0.35, 0.7 }, sizes = effect.TWINKLE,
  colors = { WHITE, ICE, ICE }, additive = 0.6,
}

return {
  templates = {
    ["Effect/MahoSmoke"] = effect.once({}, "MahoSmoke", smoke),
    ["Effect/MagicIceBall"] = effect.lasting({}, "MagicIceBall", ice_ball),
    ["Effect/MagicIceBallHit"] = effect.once({}, "MagicIceBallHit", impact(5)),
    ["Effect/Freeze"] = effect.once({}, "Freeze", freeze),
    ["Effect/MagicKaidan"] = effect.once({}, "MagicKaidan", tables.join(impact(3), { winding })),
  },
}
