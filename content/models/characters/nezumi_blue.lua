-- The blue mouse, a climber in a red cap and a yellow scarf.
local C = require "lib.component"
local animation = require "lib.animation"
local face = require "models.characters.face"
local materials = require "lib.materials"
local motions = require "models.characters.motions"
local mouse = require "models.characters.mouse"
local moves = require "models.characters.mouse_motions"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local paint, merge, hold, wave = materials.paint, tables.merge, animation.hold, animation.wave
local right, left = motions.right, motions.left

local COAT = {
  fur = "#7FB2F0", light = "#E2EEFF", inner = "#F29AB4", blush = "#F58AA4", nose = "#E0607E", line = "#34508E",
}
local SCARF, CAP, HEMP = paint("#F6BE3A", 0.05), paint("#D0483C", 0.05), paint("#D2A866", 0.05)

-- A scarf with one end hanging in front.
local scarf = {
  shapes.torus {
    radius = 0.26, thickness = 0.085, steps = 8, pos = { 0, 1.31, 0.02 }, rot = { 8, 0, 0 }, material = SCARF,
  },
  shapes.ball { radius = 0.085, pos = { 0.14, 1.23, 0.31 }, material = SCARF },
  tables.map({ 8, 38 }, function(turn)
    return { pos = { 0.14, 1.23, 0.33 }, rot = { -24, 14, turn },
      shapes.ball { radius = { 0.08, 0.18, 0.03 }, pos = { 0, -0.16, 0 }, material = SCARF } }
  end),
}

-- A peaked cap between the ears.
local cap = { name = "Hat", pos = { 0, 0.41, 0.06 }, rot = { 9, 12, -4 },
  shapes.lathe {
    profile = { { 0.3, 0 }, { 0.29, 0.12 }, { 0.19, 0.24 }, { 0, 0.28 } }, smooth = true, sides = 18, material = CAP,
  },
  shapes.ball {
    radius = { 0.25, 0.03, 0.24 }, sides = 16, pos = { 0, 0.015, 0.27 }, rot = { 14, 0, 0 },
    material = paint("#FFF4E0", 0.05),
  },
  shapes.ball { radius = 0.05, sides = 8, pos = { 0, 0.29, 0 }, material = SCARF },
}

-- A coil of rope over one shoulder.
local rope = { name = "Rope", active = false, pos = { 0, 0.88, 0.02 }, rot = { 0, 0, -38 },
  place.row(3, { 0, 0.085, 0 }, function(i)
    return shapes.torus {
      radius = 0.5 + i % 2 * 0.025, thickness = 0.052, sides = 22, scale = { 1.1, 1, 0.98 }, material = HEMP,
    }
  end),
  place.row(3, 0.05, shapes.torus {
    radius = 0.13, thickness = 0.028, sides = 10, pos = { 0, 0, 0.5 }, rot = shapes.AXIS_RIGHT, scale = { 1.2, 1, 0.7 },
    material = paint("#A87C44", 0.05),
  }),
}

local STAND = moves.STAND
local WAVING = merge(STAND, { ArmR = right(25, 130), Head = { -4, 0, 8 }, Body = { 0, 0, 4 } })
local WONDERING = merge(STAND, moves.ears(4, 6), { Head = { -20, -14, -6 }, Body = { -4, 0, 0 }, Mouth = moves.SHUT })
local OFFERING = { ArmR = right(95, 48), ArmL = left(48, 8), Body = { 8, -10, -3 }, Head = { -8, 8, -7 } }
local ABOUT_FACE = { Size = { 0, 180, 0 } }

local STATES = {
  -- He waves to the player, then looks up at the hole.
  idle = {
    length = 6, loop = true, on = { turn = "turn" },
    animation.poses({
      [0] = STAND, [0.5] = STAND, [0.85] = WAVING, [2] = WAVING, [2.5] = STAND, [3.4] = STAND, [3.8] = WONDERING,
      [5.1] = WONDERING, [5.6] = STAND,
    }, moves.LAGS),
    animation.wobble("ArmR", { 0, 0, -30 }, 0.85, 0.55), moves.alive(),
  },
  -- The game moves him backwards, so he turns round within his own object.
  turn = {
    length = 0.42, blend = 0.08, next = "run",
    animation.poses {
      [0.08] = STAND, [0.22] = { Size = { 0, 80, 0 }, ArmR = right(0, 90), ArmL = left(0, 90) },
      [0.38] = merge(STAND, ABOUT_FACE),
    },
    motions.hop(0, 0.26, 0.5), moves.jolt(0.1, -20),
  },
  run = { blend = 0.12, hold(ABOUT_FACE), moves.running(), moves.swinging_arms() },
  rideTeWoDasu = { hold(OFFERING), wave("ArmR", { 7, 0, 0 }, 1.2), moves.riding(-95) },
  ride = {
    hold { ArmR = right(20, 120), ArmL = left(48, 8), Head = { -5, 0, 6 } }, wave("ArmR", { 0, 0, 16 }, 0.6),
    face.close("HappyEyes"), moves.riding(-55),
  },
}

local figure = { mouse.figure(COAT, { body = { scarf, rope }, head = cap }) }
figure[2] = C.QuorCharaNezumiBlue { m_RopeObj = animation.paths(figure).Rope }

return { templates = { ["Chara/NezumiBlue"] = animation.animated(figure, STATES) } }
