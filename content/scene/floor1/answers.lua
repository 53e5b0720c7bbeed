-- What the clues and locks of 1F agree on, beyond what is drawn on items.
return {
  -- The bells that mark the four colour buttons.
  BUTTON_BELLS = { 3, 1, 4, 2 },
  -- What the windows of the stele's sliding plate show, by their numbers.
  STELE_SIGNS = { "ankh", "moon", "feather" },
  -- The field behind that plate: its cells, and the column and row of each window once the plate is in its outline.
  FIELD = { columns = 7, rows = 8, cell = 0.22, windows = { { 3, 3 }, { 4, 4 }, { 5, 3 } } },
}
