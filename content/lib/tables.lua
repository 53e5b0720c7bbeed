-- Small helpers for lists and option tables.
local tables = {}

-- A copy of the first table with the fields of the others laid over it.
function tables.merge(...)
  local result = {}
  for index = 1, select("#", ...) do
    for key, value in next, select(index, ...) or {} do result[key] = value end
  end
  return result
end

-- The lists, one after another.
function tables.join(...)
  local result = {}
  for _, list in ipairs { ... } do table.move(list, 1, #list, #result + 1, result) end
  return result
end

-- `make(item, index)` for each item.
function tables.map(list, make)
  local result = {}
  for index, item in ipairs(list) do result[index] = make(item, index) or false end
  return result
end

-- `make(index)` for 1 to `count`.
function tables.times(count, make)
  local result = {}
  for index = 1, count do result[index] = make(index) or false end
  return result
end

function tables.reversed(list) return tables.times(#list, function(index) return list[#list + 1 - index] end) end

-- The item at an index that wraps round.
function tables.cycle(list, index) return list[(index - 1) % #list + 1] end

return tables
