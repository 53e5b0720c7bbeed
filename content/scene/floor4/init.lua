local hall = require "scene.floor4.hall"

return { objects = { hall.scenery } }
