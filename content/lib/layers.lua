-- What is drawn over what. Canvases and cameras are sorted on one scale.
return {
  -- The layer of objects that only the item camera sees.
  ITEMS = 1,
  ORDER = { room = -10, darkness = -5, screen = 0, zoom_board = 7, item = 8, interface = 10, panels = 40, fade = 50 },
}
