-- The grooves in the twin towers' blocks. A face is a list of { x, y } corners in its tower's own measures, from where
-- the groove enters at the block's bottom to where it leaves at the top.
local tables = require "lib.tables"

local grooves = { BLOCKS = 5, FACES = 4, BASE = 0.4, STEP = 0.6 }

-- Grooves whose ends are nearer than this could be taken to meet.
local CLEARANCE = 0.13

-- `path` is the way that the scarab climbs, a { lane, height of the turn into it } for each block, and `answer` the
-- quarter turns that bring it to the front. `decoys` are the other three faces of each block, as { from, to } lanes.
local TOWERS = {
  {
    answer = { 1, 0, 2, 3, 1 },
    path = { { -0.27, 0.703 }, { -0.27 }, { 0.14, 1.949 }, { -0.167, 2.659 }, { 0, 3.1 } },
    decoys = {
      { { 0, 0.29 }, { -0.27, 0 }, { 0.27, -0.13 } },
      { { 0.29, 0 }, { 0, 0.29 }, { 0.14, -0.13 } },
      { { 0.29, 0 }, { 0, 0.29 }, { 0.14, -0.27 } },
      { { -0.27, 0.14 }, { 0.29, 0 }, { -0.13, 0.29 } },
      { { 0.29, -0.27 }, { 0.14, 0 }, { 0, 0.27 } },
    },
  },
  {
    answer = { 2, 1, 2, 0, 3 },
    path = { { 0.231, 0.704 }, { -0.089, 1.287 }, { 0.231, 1.92 }, { 0, 2.607 }, { 0 } },
    decoys = {
      { { 0, -0.27 }, { 0.231, 0 }, { -0.27, 0.231 } },
      { { -0.27, 0.07 }, { 0, -0.27 }, { -0.27, 0.231 } },
      { { 0.231, -0.27 }, { -0.27, 0 }, { 0.07, -0.27 } },
      { { -0.27, 0.231 }, { 0, -0.27 }, { 0, 0.231 } },
      { { -0.27, 0.231 }, { 0.231, -0.27 }, { 0.231, 0.231 } },
    },
  },
}

local function face(block, from, to, turn)
  local bottom = grooves.BASE + (block - 1) * grooves.STEP
  turn = turn or bottom + grooves.STEP / 2
  return { { from, bottom }, { from, turn }, { to, turn }, { to, bottom + grooves.STEP } }
end

local function meet(lane, other) return math.abs(lane - other) < CLEARANCE end
local function entry_of(corners) return corners[1][1] end
local function exit_of(corners) return corners[#corners][1] end

local function faces_of(tower)
  local lane = 0
  return tables.times(grooves.BLOCKS, function(block)
    local faces = tables.map(tower.decoys[block], function(lanes) return face(block, lanes[1], lanes[2]) end)
    table.insert(faces, tower.answer[block] + 1, face(block, lane, tower.path[block][1], tower.path[block][2]))
    lane = tower.path[block][1]
    return faces
  end)
end

-- How many arrangements of the blocks from `block` upwards lead from a lane to the sun.
local function ways_up(blocks, block, lane)
  if block > #blocks then return meet(lane, 0) and 1 or 0 end
  local ways = 0
  for _, corners in ipairs(blocks[block]) do
    if meet(entry_of(corners), lane) then ways = ways + ways_up(blocks, block + 1, exit_of(corners)) end
  end
  return ways
end

-- For the left and the right tower: its `answer`, and its `blocks`, each with its faces in the order they turn up.
grooves.towers = tables.map(TOWERS, function(tower, index)
  local blocks = faces_of(tower)
  local ways = ways_up(blocks, 1, 0)
  assert(ways == 1, ("the groove of tower %d joins up in %d ways"):format(index, ways))
  return { answer = tower.answer, blocks = blocks }
end)

return grooves
