-- What the mice take with them on the broom.
local items = require "models.items"

local CHEESE, CONSOLE = 29, 27

local function carried(name, item, rot) return { name = name, { scale = 0.34, rot = rot, items.model(item) } } end

return {
  templates = {
    ["Prop/NezumiCheese"] = carried("NezumiCheese", CHEESE, { 0, 180, 0 }),
    ["Prop/NezumiGame"] = carried("NezumiGame", CONSOLE, { 0, 0, 0 }),
  },
}
