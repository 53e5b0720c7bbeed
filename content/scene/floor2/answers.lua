-- What opens the locks of 2F, for their clues and their answer pages.
return {
  ROW_SUMS = { 4, 7, 10 },
  COLUMN_SUMS = { 5, 7, 9 },
  -- The cell, from 0 and row by row, in which the die with one pip starts, then that with two, and so on.
  START_CELLS = { 7, 4, 1, 6, 3, 0 },
}
