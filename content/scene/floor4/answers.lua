-- What opens the locks of 4F, for their clues and their answer pages.
return {
  LIFT_LEVELS = { 2, 1, 4, 0, 3 },
  DIAL_STOPS = { 2, 1, 2, 2, 4 },
  POTS_IN_FLOWER = { 1, 2, 4, 6, 9, 12 },
  PAINTED_PLANETS = { 4, 5, 6 },
}
