-- The scene in which the whole game is played.
local game_scene = require "scene.game_scene"

return { templates = { ManagerScene = game_scene(require "scene.building") } }
