-- The place of the inventory bar in the game layer.
local canvas = require "lib.canvas"

return { bar = canvas.group { name = "ItemObj" } }
