-- The game's colours, and each floor's scheme.
local palette = {
  sand = "#DCBA8A", pale = "#F0D6A6", cream = "#F6E5BF", white = "#FFF8EE", ink = "#4A2A1E", black = "#24222E",
  teal = "#2B8F8C", turquoise = "#58C0B4", lapis = "#274B86", night = "#1F3668", sky = "#7FB4DC",
  red = "#B4472F", coral = "#D9603C", wine = "#7E2F2F", ochre = "#D08F35", gold = "#E9B44C", clay = "#C9703F",
  green = "#3F8452", leaf = "#5C9E48", pink = "#F593A8", skin = "#B9663C",
  brass = "#EEB050", bronze = "#B87C48", copper = "#D9824F", iron = "#6C6A72", silver = "#D8DCE4",
  wood = "#A47048", dark_wood = "#7A5034",
}

local function channel(color, index) return tonumber(color:sub(2 * index, 2 * index + 1), 16) end

local function compose(value)
  local function byte(index) return math.max(0, math.min(255, math.floor(value(index) + 0.5))) end
  return ("#%02X%02X%02X"):format(byte(1), byte(2), byte(3))
end

function palette.mix(a, b, t)
  return compose(function(i) return channel(a, i) * (1 - t) + channel(b, i) * t end)
end

-- Darker below 1, brighter above. `warmth` shifts it a little towards red (or, below 0, blue).
function palette.shade(color, factor, warmth)
  return compose(function(i) return channel(color, i) * factor * (1 + (warmth or 0) * (2 - i)) end)
end

-- `wall`, `trim` and `tiles` are stone. Ornament is painted in `main`, `second`, `accent`, `gold` and `light`, on
-- `deep` (frieze), `dado` (skirting) and `ceiling`. `motif` chooses the patterns.
palette.schemes = {
  floor4 = {
    wall = palette.sand, trim = palette.pale, tiles = { "#D6B384", "#B98A62" }, motif = "lotus",
    main = palette.teal, second = palette.lapis, accent = palette.red, gold = palette.gold, light = palette.cream,
    deep = "#1F5F78", dado = "#8C3A2C", ceiling = "#27477E",
  },
  floor3 = {
    wall = "#DBAC7C", trim = "#EFCB96", tiles = { "#CF9F6C", "#A8664A" }, motif = "fan",
    main = palette.red, second = palette.ochre, accent = "#2F6F6C", gold = palette.gold, light = palette.cream,
    deep = "#7E2A24", dado = "#4E2A22", ceiling = "#5A2430",
  },
  floor2 = {
    wall = "#D2BE92", trim = "#EADDB2", tiles = { "#DCCB9E", "#6F9478" }, motif = "papyrus",
    main = palette.green, second = palette.lapis, accent = palette.coral, gold = palette.gold, light = palette.cream,
    deep = "#22407A", dado = "#24503A", ceiling = "#1D4648",
  },
  floor1 = {
    wall = "#E0D4BC", trim = "#F6EFDF", tiles = { "#E6E0D0", "#7FA3C2" }, motif = "wave",
    main = "#3A78B8", second = palette.lapis, accent = palette.turquoise, gold = palette.gold, light = palette.white,
    deep = "#23488A", dado = "#24467E", ceiling = "#203C7A",
  },
  basement = {
    wall = "#9C8672", trim = "#B39D82", tiles = { "#8E7C6A", "#6E5E54" }, motif = "fan",
    main = "#3F6664", second = "#3A3F5E", accent = "#8A3E2C", gold = "#C0924A", light = "#CDB892",
    deep = "#2C2638", dado = "#3A2826", ceiling = "#1E1C30",
  },
}
for name, scheme in pairs(palette.schemes) do scheme.name = name end

return palette
