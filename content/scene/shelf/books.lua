-- The seven books that can be moved, and the three orders that open the chest. Books are counted from 1, as they stand
-- at the start; each order lists them from left to right.
local books = {
  COUNT = 7, WIDTH = 0.0962,
  BY_HEIGHT = { 2, 6, 1, 3, 4, 7, 5 },
  BY_DOT = { 3, 5, 6, 4, 2, 7, 1 },
  BY_SNAKE = { 7, 6, 4, 1, 3, 5, 2 },
  COLORS = { "#8E2F2A", "#8A5A2C", "#27477E", "#56783A", "#2F6F6C", "#5C3A6E", "#44485E" },
}

-- A book's place in an order.
function books.rank(order, book)
  for rank, listed in ipairs(order) do
    if listed == book then return rank end
  end
end

function books.height(book) return 0.3 + 0.04 * books.rank(books.BY_HEIGHT, book) end

return books
