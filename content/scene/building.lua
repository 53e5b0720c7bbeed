-- The whole building, gathered from its areas.
--
-- Each area is a module "scene.AREA" that returns any of:
--   objects    children of the room: its scenery, lights and furniture
--   gimmicks   children of the room's "ShikakeObj"
--   room       settings of the RoomController
--   takeables  { [item] = the path of its object below the room }
-- A gimmick that reaches over several floors is written by each of them under the same name.
local C = require "lib.component"
local camera = require "lib.camera"

local AREAS = { "outside", "floor4", "floor3", "shelf", "floor2", "floor1", "basement", "cottage", "roof", "icon" }

local function merge_settings(into, settings)
  for name, value in pairs(settings) do
    assert(into[name] == nil or name == "class", "two areas set " .. name)
    into[name] = value
  end
end

local function component_of(node, class)
  for _, item in ipairs(node) do
    if item and item.class == class then return item end
  end
  node[#node + 1] = { class = class }
  return node[#node]
end

local function merge_gimmick(into, share)
  for key, item in pairs(share) do
    if type(key) == "string" then
      into[key] = item
    elseif item and item.class then
      merge_settings(component_of(into, item.class), item)
    else
      into[#into + 1] = item
    end
  end
end

local gimmicks = { name = "ShikakeObj" }
local controller = C.RoomController(require "scene.story")
local room = {
  name = "Room", tag = "RoomController", controller, gimmicks,
  { name = "Footsteps", C.AudioSource{ clip = "mouse_steps", loop = true } },
}
local takeables = {}
local gimmick_named = {}

for _, name in ipairs(AREAS) do
  local area = require("scene." .. name)
  for _, object in ipairs(area.objects or {}) do room[#room + 1] = object end
  for _, share in ipairs(area.gimmicks or {}) do
    if not gimmick_named[share.name] then
      gimmick_named[share.name] = {}
      gimmicks[#gimmicks + 1] = gimmick_named[share.name]
    end
    merge_gimmick(gimmick_named[share.name], share)
  end
  merge_settings(controller, area.room or {})
  for item, path in pairs(area.takeables or {}) do takeables[#takeables + 1] = { item = item, path = path } end
end

-- Screens bring their own views; page sets add those that only a hint uses.
local cameras, row_taken = {}, {}
for _, folder in ipairs{ "screens", "pages" } do
  for _, name in ipairs(modules(folder)) do
    for number, view in pairs(require(name).views or {}) do
      assert(not row_taken[number], "there are two views numbered " .. number)
      row_taken[number] = true
      cameras[#cameras + 1] = camera.row(number, view)
    end
  end
end

return { room = room, cameras = cameras, takeables = takeables }
