-- Materials. The lower-case ones are functions of a colour; the upper-case ones are ready to use.
local palette = require "lib.palette"
local tables = require "lib.tables"

local materials = {}

function materials.matte(color) return { finish = "matte", color = color } end
function materials.stone(color) return { finish = "matte", picture = "stone", color = color } end
function materials.plaster(color) return { finish = "matte", picture = "plaster", color = color } end
function materials.cloth(color) return { finish = "matte", picture = "cloth", color = color } end
function materials.wood(color) return { finish = "gloss", picture = "wood", color = color, shine = 0.2 } end
function materials.paint(color, shine) return { finish = "gloss", color = color, shine = shine or 0.35 } end
function materials.gem(color) return materials.paint(color, 1.1) end
function materials.metal(color) return { finish = "metal", color = color } end
function materials.glow(color, strength)
  return { finish = "glow", color = color, shine = strength or 1, shadow = false }
end
-- The colour's alpha ("#RRGGBBAA") says how much it hides.
function materials.glass(color) return { finish = "glass", color = color, shine = 1, shadow = false } end

-- A picture in its own colours; glazed if `shine` is given.
function materials.picture(name, shine)
  return { finish = shine and "gloss" or "matte", picture = name, shine = shine }
end

-- For thin parts, and for a room's shell, which the key light must pass.
function materials.shadowless(material) return tables.merge(material, { shadow = false }) end

-- A little lighter or darker, warmer or cooler, as one stone is beside the next. `roll` comes from lib.random.
function materials.vary(material, roll, amount)
  amount = amount or 0.08
  local color = palette.shade(material.color or "#FFFFFF", roll(1 - amount, 1 + amount / 2), roll(-amount, amount) / 4)
  return tables.merge(material, { color = color })
end

materials.SAND = materials.stone(palette.sand)
materials.PALE = materials.stone(palette.pale)
materials.WOOD = materials.wood(palette.wood)
materials.DARK_WOOD = materials.wood(palette.dark_wood)
materials.BRASS = materials.metal(palette.brass)
materials.BRONZE = materials.metal(palette.bronze)
materials.COPPER = materials.metal(palette.copper)
materials.IRON = materials.metal(palette.iron)
materials.SILVER = materials.metal(palette.silver)
materials.TEAL = materials.paint("#358C88")
materials.LAPIS = materials.paint("#33548E")
materials.RED = materials.paint("#B4523A")
materials.CREAM = materials.paint("#F8ECD2", 0.15)
materials.BLACK = materials.gem(palette.black)
materials.RUBY = materials.gem("#D2402C")
materials.SOOT = materials.matte("#2E1C16")
materials.ICE = { finish = "ice", shadow = false }

return materials
