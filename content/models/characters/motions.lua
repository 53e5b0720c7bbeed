-- Offsets and movements that all three characters use. Their trees agree on the names of the parts: Rig (the whole
-- figure), Body, Head, ArmL, ArmR, FootL, FootR. Arms hang straight down as they are authored.
local animation = require "lib.animation"

local motions = {}

-- An arm lifted `forward` and `out` from the side, in degrees.
function motions.right(forward, out) return { -forward, 0, out } end
function motions.left(forward, out) return { -forward, 0, -out } end

-- A scale that keeps the volume: below 1 it squashes, above 1 it stretches.
function motions.squash(height) return { height ^ -0.5, height, height ^ -0.5 } end

-- The whole figure at a height, squashed or stretched.
function motions.aloft(height, stretch) return { pos = { 0, height, 0 }, scale = motions.squash(stretch or 1) } end

function motions.breathe(period)
  return {
    animation.wave("Body", { scale = motions.squash(1.018) }, period),
    animation.wave("Head", { -1.5, 0, 0 }, period, 0.2),
    animation.wave("ArmR", { 0, 0, 2.5 }, period, 0.15),
    animation.wave("ArmL", { 0, 0, -2.5 }, period, 0.15),
  }
end

-- Crouches from `start`, is in the air for `seconds`, and lands softly.
function motions.hop(start, seconds, height)
  local aloft, off = motions.aloft, start + 0.12
  local down = off + seconds
  return animation.keys("Rig", {
    [start] = {}, [off] = aloft(0, 0.84), [off + seconds * 0.2] = aloft(height * 0.62, 1.14),
    [off + seconds * 0.5] = aloft(height), [down - seconds * 0.15] = aloft(height * 0.5, 1.07),
    [down] = aloft(0, 0.98), [down + 0.06] = aloft(0, 0.85), [down + 0.22] = {},
  })
end

-- Bounces for ever, once in every `period`.
function motions.bounce(height, period)
  local aloft = motions.aloft
  return animation.keys("Rig", {
    [0] = aloft(0, 0.92), [period * 0.25] = aloft(height * 0.7, 1.06), [period * 0.5] = aloft(height, 1.02),
    [period * 0.8] = aloft(height * 0.5, 1.03), [period] = aloft(0, 0.92),
  }, { period = period })
end

-- The feet in a run: `stride` long, one round in every `period`.
function motions.run(stride, period)
  local step = {
    [0] = { -28, 0, 0, pos = { 0, stride * 0.2, stride } }, [period * 0.25] = {},
    [period * 0.5] = { 50, 0, 0, pos = { 0, stride * 0.45, -stride } },
    [period * 0.75] = { 15, 0, 0, pos = { 0, stride * 0.8, 0 } },
  }
  step[period] = step[0]
  return {
    animation.keys("FootR", step, { period = period }),
    animation.keys("FootL", step, { period = period, lag = period / 2 }),
    animation.wave("Body", { 0, 5, 3 }, period),
  }
end

return motions
