-- What the pink mouse does.
local animation = require "lib.animation"
local face = require "models.characters.face"
local motions = require "models.characters.motions"
local moves = require "models.characters.mouse_motions"
local tables = require "lib.tables"

local merge, hold, wave, wobble = tables.merge, animation.hold, animation.wave, animation.wobble
local right, left = motions.right, motions.left

local function poses(list) return animation.poses(list, moves.LAGS) end

-- With the stolen dish.
local CARRY = { ArmR = right(68, 17), ArmL = left(68, 17) }
local SKID = merge(CARRY, moves.ears(24, 0), {
  Body = { -13, 0, 0 }, Dish = { 16, 0, 0, pos = { 0, -0.08, 0 } }, FootR = { -35, 0, 0, pos = { 0, 0.04, 0.22 } },
  Hat = { 18, 0, 0 },
})
local function gazing(yaw)
  return merge(CARRY, moves.ears(4, 6), {
    Body = { -9, yaw / 4, 0 }, Head = { -22, yaw, 0 }, Dish = { 9, 0, 0, pos = { 0, -0.07, 0 } }, Hat = { -10, 0, 0 },
    Mouth = { scale = { 0.6, 1.1, 1 } },
  })
end
local function running()
  return {
    hold(CARRY), moves.running(), wave("Dish", { 3, 0, 0, pos = { 0, 0.03, 0 } }, 0.17, 0.05),
    wave("Hat", { 7, 0, 0 }, 0.17, 0.07),
  }
end

-- Sitting at her meal.
local SEATED = merge(moves.SITTING_FEET, { ArmR = right(55, 48), ArmL = left(25, 44) })
local ABOUT_TO_BITE = merge(SEATED, moves.ears(6, -4), {
  ArmR = right(72, 22), ArmL = left(30, 70), Head = { 3, 12, -4 }, Mouth = { scale = { 1.05, 1.25, 1 } },
})
local BITING = merge(SEATED, {
  ArmR = right(70, -22), Head = { 12, 6, 0 }, Body = { 5, 0, 0 }, Mouth = { scale = { 1.05, 1.3, 1 } },
})
local EATEN = { Bite = { scale = 0.01 } }
local CHEWING = merge(SEATED, EATEN, { Head = { -5, 10, 0 }, Mouth = moves.SHUT })
local FACING = merge(SEATED, EATEN, { Rig = { 0, -55, 0 }, Head = { -10, -8, 0 } })
local STARTLED = merge(FACING, moves.ears(-6, -10), {
  ArmL = left(20, 75), Eyes = { scale = { 1, 1.2, 1 } }, Mouth = { scale = { 0.55, 1.1, 1 } },
})
local PUZZLED = merge(FACING, moves.ears(4, 8), { Head = { -8, -6, 14 }, Mouth = moves.SHUT })
local RUMMAGING = merge(FACING, {
  ArmL = left(-55, 25), Body = { 6, -24, 0 }, Head = { 10, -38, 0 }, Mouth = moves.SHUT,
})
local OFFERING = merge(FACING, { ArmL = left(84, 42), Body = { 3, 8, -3 }, Head = { -12, -14, -7 } })
local FLOURISH = merge(OFFERING, { ArmL = left(70, 85), Body = { -5, 0, -7 } })
local BOWING = merge(FACING, moves.ears(16, 4), { Body = { 14, 0, 0 }, Head = { 14, 0, 0 } })
local WAVING = merge(FACING, { ArmL = left(25, 128), Head = { -8, -6, -7 } })

local function chewing()
  return {
    wave("Head", { 2, 0, 0, scale = motions.squash(0.965) }, 0.26), wave("Body", { 0, 0, 3 }, 1.04), moves.wag(24, 0.5),
  }
end
local function paddling() return { wave("FootR", { 0, 0, 12 }, 1.3), wave("FootL", { 0, 0, 12 }, 1.3, 0.2) } end

return {
  runCake = { on = { stop = "stop" }, running() },
  stop = {
    blend = 0.1, on = { miageru = "miageru" },
    poses { [0] = CARRY, [0.14] = SKID, [0.42] = merge(CARRY, { Body = { 7, 0, 0 } }), [0.75] = CARRY },
    wobble("Dish", { 0, 0, 9 }, 0.2, 0.4), moves.jolt(0.3, 14), moves.alive(),
  },
  -- She takes in the tower, likes it, and is off again as the game moves her on.
  miageru = {
    length = 2.95, blend = 0.15, next = "runCake",
    poses {
      [0] = CARRY, [0.2] = merge(CARRY, { Head = { 7, 0, 0 } }), [0.75] = gazing(0), [1.2] = gazing(-18),
      [1.85] = gazing(18), [2.25] = CARRY,
    },
    motions.hop(2.25, 0.32, 0.4), face.close("HappyEyes", { [0] = false, [2.25] = true }), moves.jolt(2.4, -18),
    moves.alive(),
  },
  freeze = { on = { taberu = "taberu" }, hold(ABOUT_TO_BITE) },
  taberu = {
    on = { kochiMuku = "kochiMuku" },
    poses {
      [0] = ABOUT_TO_BITE, [0.12] = merge(ABOUT_TO_BITE, { Head = { -8, 10, 0 } }), [0.3] = BITING,
      [0.38] = merge(BITING, EATEN, { Mouth = moves.SHUT }), [0.62] = CHEWING,
    },
    face.close("HappyEyes", { [0] = false, [0.34] = true }), moves.jolt(0.3, 12), chewing(),
  },
  kochiMuku = {
    blend = 0.15, on = { leverDasu = "leverDasu" },
    poses {
      [0.15] = CHEWING, [0.5] = merge(CHEWING, { Head = { -8, -48, 0 } }),
      [0.8] = merge(CHEWING, { Head = { -8, -48, 0 } }), [1.1] = STARTLED, [1.55] = STARTLED, [1.9] = PUZZLED,
    },
    motions.hop(0.72, 0.26, 0.35), moves.jolt(1.1, 16), moves.alive(),
  },
  leverDasu = {
    length = 1.6, blend = 0.15, next = "leverDasuStatus", events = { { 0.75, "AnimationEventDispLever" } },
    poses { [0] = PUZZLED, [0.35] = RUMMAGING, [0.8] = RUMMAGING, [1.12] = FLOURISH, [1.45] = OFFERING },
    wobble("ArmL", { 16, 0, 0 }, 0.32, 0.22),
    animation.keys("Lever", { [0.75] = { scale = 0.2 }, [1.1] = { scale = 1.15 }, [1.3] = {} }), moves.jolt(1.1, 14),
    moves.alive(),
  },
  leverDasuStatus = {
    blend = 0.2, on = { leverWatashita = "leverWatashita" }, hold(OFFERING), wave("ArmL", { 5, 0, 0 }, 1.4), paddling(),
    moves.alive(),
  },
  leverWatashita = {
    blend = 0.1,
    poses { [0] = OFFERING, [0.35] = FACING, [0.7] = BOWING, [1.15] = WAVING, [2.3] = WAVING, [2.8] = FACING },
    wobble("ArmL", { 0, 0, 28 }, 1.15, 0.55), face.close("HappyEyes", { [0] = true, [2.6] = false }), paddling(),
    moves.alive(),
  },
  ride = {
    hold { ArmR = right(48, 6), ArmL = left(48, 6), Head = { -4, 0, 0 } }, wave("Head", { 0, 8, 4 }, 3.4),
    wave("Hat", { 4, 0, 0 }, 0.5), moves.riding(-70),
  },
}
