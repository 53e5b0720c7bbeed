-- What the magician does.
local animation = require "lib.animation"
local face = require "models.characters.face"
local motions = require "models.characters.motions"
local tables = require "lib.tables"

local merge, hold, wave, wobble, keys = tables.merge, animation.hold, animation.wave, animation.wobble, animation.keys
local right, left, aloft = motions.right, motions.left, motions.aloft

local LAGS = { Head = 0.03, Hat = 0.06, HatTip = 0.12, Beard = 0.09 }
local HOVER = 0.4
-- The seconds after his landing at which the story shows the three signs over his head.
local PUZZLED_AT, SHOCKED_AT, ANGRY_AT = 3.3, 7.3, 13.9

local function poses(list) return animation.poses(list, LAGS) end

-- Both brows: their outer ends raised (cross) or lowered (sad), and lifted as a whole.
local function brows(slant, lift)
  local pos = { 0, lift, 0.008 }
  return { BrowR = { 0, 0, slant, pos = pos }, BrowL = { 0, 0, -slant, pos = pos } }
end

-- The hat's tip and the beard swing after a jolt at `start`.
local function jolt(start, degrees)
  return {
    wobble("HatTip", { degrees, 0, degrees }, start, 0.42), wobble("Beard", { -degrees / 2, 0, 0 }, start, 0.36),
  }
end

local function alive()
  return {
    motions.breathe(2.8), face.blink(5.9), wave("HatTip", { 2, 0, 4 }, 2.8, 0.5),
    wave("Beard", { 1.5, 0, 1.5 }, 2.8, 0.4),
  }
end

local function windblown()
  return { wave("HatTip", { 8, 0, 6 }, 0.41), wave("Beard", { 4, 0, 5 }, 0.33), wave("Hat", { 1.5, 0, 0 }, 0.29) }
end

local SHUT, GAPING = { scale = { 0.8, 0.25, 1 } }, { scale = { 1.1, 1.5, 1.2 } }
local DROOPING = { 0, 0, 180, pos = { 0, -0.035, 0.015 } }
local CROSS = brows(26, -0.02)

local STAND = { ArmR = { -68, 42, 0 }, Rod = { -19, 0, 0 }, ArmL = left(8, 32), Mouth = SHUT }
local FLYING = merge(STAND, {
  Body = { 8, 0, 0 }, Head = { -6, 0, 0 }, ArmL = left(-20, 62), HatTip = { -22, 0, 0 }, Rod = { 5, 0, 0 },
})
local INHALING = merge(STAND, brows(-8, 0.015), {
  Body = { -5, 0, 0, scale = motions.squash(1.06) }, Head = { -10, 0, 0 },
})
local SIGHING = merge(STAND, brows(-18, 0), {
  Body = { 8, 0, 0, scale = motions.squash(0.93) }, Head = { 10, 0, 0 }, ArmL = left(12, 22), HatTip = { 10, 0, 22 },
  Mouth = {},
})
local CROSS_STAND = merge(STAND, CROSS)
local PUZZLED = merge(STAND, brows(-10, 0.02), { Head = { 5, 0, 14 }, Body = { 5, 0, 3 }, ArmL = left(95, -10) })
local SHOCKED = merge(STAND, brows(-8, 0.035), {
  Body = { -8, 0, 0 }, ArmL = left(25, 105), Mouth = GAPING, Eyes = { scale = { 1, 1.3, 1 } }, HatTip = { 0, 0, -30 },
})
local STARING = merge(STAND, brows(-22, 0.01), { Body = { 9, 0, 0 }, Moustache = DROOPING, Mouth = {} })
local SEETHING = merge(CROSS_STAND, { Head = { 6, 0, 0 }, ArmL = left(-10, 50), Moustache = DROOPING })
local FUMING = merge(CROSS_STAND, {
  ArmR = { -105, 60, 0 }, Rod = { 10, 0, 0 }, ArmL = left(20, 125), Head = { -10, 0, 0 }, Mouth = GAPING,
})
local DASHING = merge(CROSS_STAND, {
  Body = { 18, 0, 0 }, Head = { -12, 0, 0 }, ArmL = left(-50, 45), HatTip = { -35, 0, 0 },
})

-- The raised rod points at the place where the ice ball grows.
local GATHERING = merge(CROSS_STAND, {
  Body = { 10, -18, 0, scale = motions.squash(0.92) }, Head = { 10, 0, 0 }, ArmR = { -55, 45, 0 },
})
local CASTING = merge(STAND, brows(16, 0), {
  Body = { -3, 4, 0 }, Head = { -14, 20, 0 }, ArmR = { -118, 56, 0 }, Rod = { 56, 0, 0 }, ArmL = left(30, 80),
  Mouth = {},
})
local WOUND_UP = merge(CASTING, { Body = { -12, 16, 0 }, ArmR = { -140, 66, 0 }, Rod = { 35, 0, 0 } })
local THRUSTING = merge(CASTING, {
  Body = { 12, -18, 0, scale = motions.squash(1.05) }, Head = { -28, 14, 0 }, ArmR = { -122, 50, 0 },
  Rod = { 72, 0, 0 }, ArmL = left(-35, 55), Mouth = GAPING,
})

local SEATED = {
  Rig = aloft(0.05), FootR = { -16, 0, 0, pos = { 0, 0, 0.2 } }, FootL = { -16, 0, 0, pos = { 0, 0, 0.2 } },
  ArmR = right(55, 24), ArmL = left(55, 24), Mouth = SHUT,
}
local SLUMPED = merge(SEATED, brows(-24, 0), {
  Body = { 7, 0, 0, scale = motions.squash(0.95) }, Head = { 9, 0, 5 }, HatTip = { 18, 0, 38 }, Beard = { -12, 0, 0 },
  ArmR = right(26, 26), ArmL = left(26, 26), Moustache = DROOPING,
})
local SOBBING = merge(SLUMPED, { Body = { 2, 0, 0, scale = motions.squash(1.02) }, Head = { 0, 0, 3 }, Mouth = {} })
local AMAZED = merge(SEATED, brows(-6, 0.035), {
  Body = { -9, 0, 0 }, ArmR = right(25, 105), ArmL = left(25, 105), Mouth = GAPING, Eyes = { scale = { 1, 1.3, 1 } },
  HatTip = { 0, 0, -30 },
})
local PEERING = merge(SEATED, brows(-6, 0.025), {
  Body = { 10, 0, 0 }, Head = { 2, 0, 0 }, Beard = { -10, 0, 0 }, Mouth = {},
})
local CHEERING = merge(SEATED, brows(-8, 0.025), {
  ArmR = right(30, 112), ArmL = left(30, 112), Head = { -8, 0, 0 }, Mouth = GAPING,
})
local DINING = merge(SEATED, brows(-6, 0.015), { ArmR = { -80, 36, 0 }, ArmL = left(80, 20) })
local SPEARING = merge(DINING, {
  Body = { 12, -10, 0 }, Head = { 6, 6, 0 }, ArmR = { -100, 8, 0 }, Fork = { 115, 0, 0 },
})
local BITING = merge(DINING, { ArmR = { -92, 5, 0 }, Fork = { 0, 0, 52 }, Head = { 3, 8, 0 }, Mouth = GAPING })

local function kicking(period) return { wave("FootR", { 14, 0, 0 }, period), wave("FootL", { -14, 0, 0 }, period) } end

return {
  fly = {
    on = { chakuchi = "chakuchi" },
    hold(FLYING), hold { Rig = aloft(HOVER) }, animation.show("Cloud", true), windblown(), face.blink(4.3),
    wave("Rig", { pos = { 0, 0.05, 0 } }, 1.5), wave("Rig", { 0, 0, 4 }, 2.3),
    wave("Cloud", { scale = { 1.05, 0.92, 1.05 } }, 0.75),
  },
  -- The cloud melts, he drops, and he sighs.
  chakuchi = {
    length = 2, blend = 0.12, next = "discovering",
    keys("Rig", {
      [0] = aloft(HOVER), [0.14] = aloft(HOVER + 0.1, 1.05), [0.32] = aloft(0, 1.08), [0.39] = aloft(0, 0.82),
      [0.6] = {},
    }),
    keys("Cloud", { [0.04] = { scale = 1.1 }, [0.22] = { scale = 0.05 } }),
    animation.show("Cloud", { [0] = true, [0.22] = false }),
    poses { [0] = FLYING, [0.36] = STAND, [0.62] = INHALING, [1.2] = SIGHING, [1.5] = SIGHING, [1.95] = STAND },
    face.close("SadEyes", { [0] = false, [0.6] = true, [1.7] = false }), jolt(0.36, 20),
  },
  -- He finds his plate empty.
  discovering = {
    blend = 0.3, on = { jump = "jump" },
    poses {
      [PUZZLED_AT - 0.2] = STAND, [PUZZLED_AT + 0.3] = PUZZLED, [SHOCKED_AT] = PUZZLED, [SHOCKED_AT + 0.2] = SHOCKED,
      [SHOCKED_AT + 2.2] = SHOCKED, [SHOCKED_AT + 2.7] = STARING, [ANGRY_AT - 0.2] = STARING,
      [ANGRY_AT + 0.15] = SEETHING,
    },
    motions.hop(SHOCKED_AT - 0.1, 0.3, 0.2), jolt(SHOCKED_AT + 0.3, 24), alive(),
    tables.times(5, function(i) return wobble("Body", { 0, 0, 4 }, ANGRY_AT + (i - 1) * 0.45, 0.16) end),
  },
  standStatus = {
    blend = 0.3, on = { useMagic = "magic" }, hold(STAND), wave("Head", { 0, 6, 0 }, 6.5, 1.6), alive(),
  },
  -- He leaps with rage, is turned as he leaps again, and storms out.
  jump = {
    length = 1.6, blend = 0.08, next = "fuming",
    poses {
      [0] = SEETHING, [0.24] = FUMING, [0.55] = FUMING, [0.85] = DASHING, [1.4] = DASHING, [1.6] = CROSS_STAND,
    },
    motions.hop(0, 0.32, 0.4), motions.hop(0.46, 0.8, 0.5), kicking(0.2), jolt(0.44, 24),
  },
  fuming = { blend = 0.2, hold(CROSS_STAND), wave("FootL", { 9, 0, 0 }, 0.36), alive() },
  magic = {
    blend = 0.15, on = { magicShot = "magicShot" },
    poses { [0] = CROSS_STAND, [0.35] = GATHERING, [0.75] = WOUND_UP, [1] = CASTING },
    wave("ArmR", { 3, 0, 0 }, 0.7), wave("ArmR", { 0, 3, 0 }, 0.7, 0.175),
    wave("Mouth", { scale = { 1, 1.3, 1 } }, 0.3), windblown(), alive(),
  },
  magicShot = {
    length = 2.6, blend = 0.04, next = "standStatus",
    poses { [0] = CASTING, [0.08] = WOUND_UP, [0.18] = THRUSTING, [1.5] = THRUSTING, [2.4] = STAND }, jolt(0.16, 28),
  },
  ochikomu = {
    length = 4.4, loop = true, on = { bikkuri = "bikkuri" },
    poses { [0] = SLUMPED, [1.6] = SLUMPED, [2.5] = SOBBING, [3.6] = SLUMPED }, face.close("SadEyes"),
    wave("Head", { 0, 5, 0 }, 4.4),
  },
  -- He starts so that his hat jumps, and leans in to be sure.
  bikkuri = {
    length = 1.9, blend = 0.1, next = "yorokobu",
    poses {
      [0] = SLUMPED, [0.25] = merge(SLUMPED, { Head = { -4, 0, 0 } }), [0.48] = AMAZED, [1] = AMAZED, [1.4] = PEERING,
    },
    keys("Hat", {
      [0.36] = {}, [0.62] = { -8, 0, 10, pos = { 0, 0.26, 0 } }, [0.9] = { pos = { 0, -0.02, 0 } }, [1.05] = {},
    }),
    motions.hop(0.22, 0.34, 0.24), jolt(0.86, 24),
  },
  yorokobu = {
    blend = 0.25, hold(CHEERING), face.close("HappyEyes"), motions.bounce(0.09, 0.46), kicking(0.46),
    wave("Body", { 0, 0, 6 }, 0.92), wave("ArmR", { 0, 0, 14 }, 0.46), wave("ArmL", { 0, 0, -14 }, 0.46),
    wave("HatTip", { 0, 0, 18 }, 0.92, 0.2), wave("Beard", { 0, 0, 8 }, 0.92, 0.15),
  },
  taberu = {
    length = 4.2, loop = true,
    poses {
      [0] = DINING, [0.5] = BITING, [0.65] = merge(BITING, { Mouth = SHUT }), [1.1] = DINING, [2.8] = DINING,
      [3.3] = SPEARING, [3.5] = SPEARING, [4.05] = DINING,
    },
    keys("Bite", { [0.52] = {}, [0.62] = { scale = 0.01 }, [3.3] = { scale = 0.01 }, [3.45] = {} }),
    face.close("HappyEyes", { [0] = false, [0.6] = true, [2.7] = false }),
    tables.times(3, function(i) return wobble("Beard", { -7, 0, 0 }, 0.1 + i * 0.6, 0.3) end),
    tables.times(3, function(i) return wobble("Moustache", { 0, 0, 7 }, 0.1 + i * 0.6, 0.3) end),
    wave("Head", { 0, 0, 4 }, 1.4), kicking(1.05), alive(),
  },
}
