-- The close-ups of the four cats, before and after their eyes light up.
local C = require "lib.component"
local camera = require "lib.camera"
local canvas = require "lib.canvas"
local cats = require "scene.cats"
local lock = require "lib.lock"
local message = require "lib.message"
local screen = require "lib.screen"
local tap = require "lib.tap"
local vector = require "lib.vector"

local function view_of(number)
  local where = cats.PLACES[number]
  return camera.view { at = vector.add(where.pos, { 0, 1.1, 0 }), width = 2.3, yaw = where.yaw, pitch = 14, fov = 58 }
end

local function unsolved(number, back)
  return {
    view = view_of(number), back = back,
    lock.unit {
      C.QuorShikakeNekoOkimonoScreen(lock.GUIDE_COLORS, { m_NekoNo = number - 1 }),
      canvas.button { name = "NekoButton", cover = cats.path(number), target = "..", onTap = "OnNekoButton" },
      lock.guide(4, { 0, -318 }),
    },
  }
end

local function lit(number, back) return { view = view_of(number), back = back } end

local BETWEEN = vector.lerp(cats.PLACES[3].pos, cats.PLACES[4].pos, 0.5)
local BOTH_VIEW = camera.view { at = vector.add(BETWEEN, { 0, 1.6, 0 }), width = 3.8, yaw = 0, pitch = 8, fov = 62 }

return screen.set {
  [810] = unsolved(1, 800), [811] = unsolved(2, 800), [620] = unsolved(3, 600), [621] = unsolved(4, 600),
  [812] = lit(1, 800), [813] = lit(2, 800), [624] = lit(3, 600), [625] = lit(4, 600),
  [622] = {
    view = BOTH_VIEW, cinema = true, on_arrive = message.gimmick("ShikakeNekoOkimono", "SetNekoEyeColorFromKaijo"),
  },
  [623] = {
    view = BOTH_VIEW, back = 600, tap.go { to = 624, cover = cats.path(3) }, tap.go { to = 625, cover = cats.path(4) },
  },
}
