-- Poses and movements that both mice use.
local animation = require "lib.animation"
local face = require "models.characters.face"
local motions = require "models.characters.motions"

local mouse = {}

local wave, right, left = animation.wave, motions.right, motions.left
local STRIDE_SECONDS = 0.34

-- The seconds by which loose parts trail behind a pose.
mouse.LAGS = { Head = 0.03, EarR = 0.08, EarL = 0.1, Tail = 0.1, Hat = 0.08 }

mouse.SHUT = { scale = { 0.8, 0.12, 1 } }
mouse.STAND = { ArmR = right(10, 34), ArmL = left(10, 34) }
mouse.SITTING_FEET = {
  FootR = { -68, 14, 0, pos = { 0.04, 0.1, 0.2 } }, FootL = { -68, -14, 0, pos = { -0.04, 0.1, 0.2 } },
}

-- Both ears tipped forward and out, in degrees.
function mouse.ears(forward, out) return { EarR = { forward, 0, -out }, EarL = { forward, 0, out } } end

function mouse.wag(degrees, period)
  return { wave("Tail", { 0, degrees, 0 }, period), wave("TailTip", { 0, degrees, degrees }, period, period / 5) }
end

-- The ears flap after a jolt at `start`.
function mouse.jolt(start, degrees)
  return {
    animation.wobble("EarR", { degrees, 0, 0 }, start, 0.32),
    animation.wobble("EarL", { degrees, 0, 0 }, start + 0.03, 0.34),
  }
end

-- Breathing, blinking, a lazy tail and now and then a twitch of an ear.
function mouse.alive()
  local function twitch(ear, side, period)
    return animation.keys(ear, {
      [2] = {}, [2.07] = { -14, 0, -12 * side }, [2.16] = { 6, 0, 4 * side }, [2.3] = {},
    }, { period = period })
  end
  return { motions.breathe(2.2), face.blink(5.3), mouse.wag(11, 1.9), twitch("EarR", 1, 3.7), twitch("EarL", -1, 6.1) }
end

function mouse.running()
  local beat = STRIDE_SECONDS / 2
  return {
    motions.run(0.3, STRIDE_SECONDS), motions.bounce(0.13, beat), mouse.wag(20, STRIDE_SECONDS), face.blink(3.1),
    animation.hold(mouse.ears(-16, 4)),
    animation.hold { Body = { 9, 0, 0 }, Head = { -8, 0, 0 }, Tail = { 20, -25, 0 } },
    wave("EarR", { 9, 0, -5 }, beat, 0.05), wave("EarL", { 9, 0, 5 }, beat, 0.06),
    wave("Head", { 0, -4, -3 }, STRIDE_SECONDS),
  }
end

function mouse.swinging_arms()
  return {
    animation.hold { ArmR = right(15, 42), ArmL = left(15, 42) },
    wave("ArmR", { 50, 0, 0 }, STRIDE_SECONDS), wave("ArmL", { -50, 0, 0 }, STRIDE_SECONDS),
  }
end

-- On the broom, which passes 0.29 above the origin, with the wind in its ears. It sits turned by `yaw` to face the
-- player.
function mouse.riding(yaw)
  return {
    animation.hold {
      Size = { 0, yaw, 0 }, Rig = { pos = { 0, 0.2, 0 } }, Tail = { 25, -20, 0 },
      FootR = { -35, 20, 12, pos = { 0.06, 0.02, 0.14 } }, FootL = { -35, -20, -12, pos = { -0.06, 0.02, 0.14 } },
    },
    wave("FootR", { 16, 0, 0 }, 1.1), wave("FootL", { -16, 0, 0 }, 1.1), wave("Body", { 0, 0, 2.5 }, 2.6),
    wave("EarR", { 5, 0, 0 }, 0.43), wave("EarL", { 5, 0, 0 }, 0.37), mouse.alive(),
  }
end

return mouse
