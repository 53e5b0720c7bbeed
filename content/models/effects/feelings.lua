-- The signs that show what a character feels.
local effect = require "models.effects.effect"
local tables = require "lib.tables"

local SIGN_SAMPLES = 40
local SPRING = { 0, 1.25, 0.9, 1.04 }

-- Sizes over a life: it springs up, beats `throbs` times, and is gone.
local function springing(throbs)
  return tables.times(SIGN_SAMPLES, function(i)
    local throb = 0.13 * math.sin((i - #SPRING) / SIGN_SAMPLES * throbs * 2 * math.pi)
    return SPRING[i] or i == SIGN_SAMPLES and 0 or 1 + throb
  end)
end

local function sign(picture, seconds, size, extra)
  return tables.merge({
    picture = "effects/" .. picture, burst = 1, life = seconds, size = size, sizes = springing(0),
  }, extra)
end

-- Sparks that fly off as a sign appears.
local function flash(color)
  return {
    shape = "star", burst = 8, life = 0.45, area = 0.15, rim = true, outward = 2, drag = 5, size = 0.2,
    sizes = effect.POP, colors = { color },
  }
end

-- Little pictures that float off at `velocity`.
local function floating(picture, rate, seconds, velocity, extra)
  return tables.merge({
    picture = "effects/" .. picture, rate = rate, duration = seconds, life = { 1, 1.4 }, velocity = velocity,
    scatter = 0.3, sway = 0.08, size = { 0.2, 0.28 }, angle = { -20, 20 }, sizes = { 0, 1, 1, 0.9, 0.8, 0 },
    inWorld = true,
  }, extra)
end

-- The game lays the joy on its back (its z is up) and the gloom on its face (its z is down).
local JOY_UP, GLOOM_DOWN = { 0, 0, 0.6 }, { 0, 0, 0.16 }
local AROUND_THE_HAT = { area = { 0.7, 0.5, 0 }, rim = true, offset = { 0, -0.5, -0.3 } }

return {
  templates = {
    ["Effect/Hatena"] = effect.once({}, "Hatena", {
      sign("question", 3.4, 0.6, { angle = -16, spin = 8, velocity = { 0, 0.2, 0 }, drag = 2 }),
    }),
    ["Effect/Bikkuri"] = effect.once({}, "Bikkuri", {
      flash("#FFE07A"), sign("exclamation", 2.5, 0.68, { angle = 8 }),
    }),
    ["Effect/Ikari"] = effect.once({}, "Ikari", {
      {
        shape = "puff", rate = 7, duration = 2.2, life = 0.7, area = { 0.15, 0, 0.15 }, outward = 0.9,
        velocity = { 0, 1, 0 }, drag = 2.5, size = 0.34, sizes = { 0.3, 0.9, 1.1 }, angle = { 0, 360 },
        colors = effect.fading("#FFF0E8", "D0"),
      },
      sign("anger", 2.7, 0.46, { sizes = springing(6), angle = 12 }),
    }),
    ["Effect/Yorokobu"] = effect.once({}, "Yorokobu", {
      floating("heart", 5, 3.2, JOY_UP, AROUND_THE_HAT), floating("note", 2.5, 3.2, JOY_UP, AROUND_THE_HAT),
      tables.merge(AROUND_THE_HAT, {
        shape = "star", rate = 14, duration = 3.4, life = { 0.6, 1.1 }, velocity = JOY_UP, scatter = 0.7,
        size = { 0.16, 0.3 }, sizes = effect.TWINKLE, colors = { "#FFE890" }, additive = 0.5,
      }),
    }),
    ["Effect/NezumiHappy"] = effect.once({}, "NezumiHappy", {
      floating("note", 2, 5, { 0, 0.45, 0 }), floating("heart", 1.1, 5, { 0, 0.45, 0 }, { delay = 0.25 }),
    }),
    ["Effect/DoyoDoyo"] = effect.stream({}, "DoyoDoyo", {
      {
        shape = "puff", rate = 3, life = { 2.2, 3 }, area = { 0.3, 0.15, 0.05 }, offset = { 0, 0, -0.2 },
        size = { 0.4, 0.6 }, stretch = 0.7, sizes = { 0.6, 1, 1.1 }, colors = effect.fading("#463C70", "80"),
      },
      {
        picture = "effects/gloom", rate = 0.9, life = { 2.2, 2.6 }, area = { 0.35, 0.1, 0 }, offset = { 0, 0, -0.15 },
        velocity = GLOOM_DOWN, size = { 0.34, 0.42 }, colors = effect.fading("#FFFFFF"),
      },
    }),
  },
}
