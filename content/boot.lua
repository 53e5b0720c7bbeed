-- The scene that shows while the rest of the content loads, so it needs little of that.
local C = require "lib.component"
local canvas = require "lib.canvas"
local widgets = require "lib.widgets"

local NIGHT = "#0E1233"

return {
  templates = {
    LoadingScene = {
      C.NowLoading { m_Slider = "Canvas/Progress" },
      { name = "MainCamera", tag = "MainCamera", C.Camera { background = NIGHT, layers = 0 }, C.AspectCamera {} },
      canvas.canvas {
        canvas.image { name = "Sky", picture = "ui/loading", size = { 900, 1400 } },
        canvas.image { name = "Logo", picture = "ui/logo_latin", size = { 600, 290 }, pos = { 0, 300 } },
        widgets.progress { name = "Progress", pos = { 0, -420 } },
      },
    },
  },
}
