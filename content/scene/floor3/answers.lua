-- What the colour plate and the painted river must agree on.
return {
  -- From the plate's left to its right: each band's colour, and the creatures of that colour on the river.
  BANDS = {
    { color = "#2A55C0", creature = "hippo", count = 3 },
    { color = "#FFD83C", creature = "duck", count = 4 },
    { color = "#E8482C", creature = "fish", count = 7 },
  },
}
