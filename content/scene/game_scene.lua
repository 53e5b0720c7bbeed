-- Puts a building, with everything that runs the game, into one scene. Tests give it a small building of their own.
local C = require "lib.component"
local canvas = require "lib.canvas"
local inventory = require "ui.inventory"
local items = require "models.items"
local layers = require "lib.layers"
local sound = require "scene.sound"
local tables = require "lib.tables"
local ui = require "ui"

local VERSION, BUILD = 100, 1
local TALLEST_BAND = 1400

local function sheet(rows) return { sheets = { { list = rows } } } end

local function spot(number, picture)
  return canvas.image { name = "KurayamiSpotImage" .. number, picture = picture, size = TALLEST_BAND }
end

local function game_controller()
  return tables.merge({ name = "GameController", tag = "GameController" }, tables.join(ui.game_controller, {
    C.GameplayController {},
    C.AudioSource { clip = "music", loop = true },
    {
      name = "KurayamiCameraGrp",
      canvas.canvas {
        name = "KurayamiCanvas", order = layers.ORDER.darkness,
        spot(1, "ui/darkness/wide"), spot(2, "ui/darkness/narrow"),
      },
    },
  }))
end

local function takeables_controller(takeables)
  local objects = tables.times(#items.models, function() return false end)
  for _, takeable in ipairs(takeables) do objects[takeable.item + 1] = "@RoomController/" .. takeable.path end
  return { name = "GetItemController", tag = "GetItemController", C.GetItemController { m_GetItemObj = objects } }
end

-- `building` has the `room`, the `cameras` (rows of the camera sheet) and the `takeables`, as scene.building does.
return function(building)
  return tables.join({
    {
      name = "ApplicationController", tag = "ApplicationController",
      C.ApplicationController { setVersionNo = VERSION, setBuildNo = BUILD, m_OnDebug = require("debug_mode").on },
    },
    {
      name = "MainCamera", tag = "MainCamera",
      C.Camera { depth = layers.ORDER.room, background = "#000000" }, C.AspectCamera {}, C.ScreenTransition {},
    },
    {
      name = "PosData", tag = "PosData",
      C.PosData {
        m_CameraPosData = sheet(building.cameras), m_ItemPosData = sheet(items.poses),
        m_ItemSizeData = sheet(items.sizes),
      },
    },
    {
      name = "PanelWall", tag = "PanelWall", C.PanelWall {},
      canvas.canvas { name = "PanelWallCanvas", order = layers.ORDER.screen },
    },
    game_controller(),
    sound.mixer,
    inventory.controller,
    takeables_controller(building.takeables or {}),
    building.room,
    ui.canvas,
  }, ui.controllers)
end
