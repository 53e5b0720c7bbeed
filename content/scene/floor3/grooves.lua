-- The grooves in the twin towers' blocks. A face is a list of { x, y } corners in its tower's own measures, from where
-- the groove enters at the block's bottom to where it leaves at the top.
local tables = require "lib.tables"

local grooves = { BLOCKS = 5, FACES = 4, BASE = 0.4, STEP = 0.6 }

-- The grooves run in five lanes, a lane apart, so that an end meets the next block's groove straight on or is
-- plainly a lane off.
local LANE = 0.14
local L2, L1, MID, R1, R2 = -2 * LANE, -LANE, 0, LANE, 2 * LANE
local CLEARANCE = LANE / 2

-- `path` is the way that the scarab climbs, a { lane, height of the turn into it } for each block, and `answer` the
-- quarter turns that bring it to the front. `decoys` are the other three faces of each block, as { from, to } lanes.
local TOWERS = {
  {
    answer = { 1, 0, 2, 3, 1 },
    path = { { L2, 0.703 }, { L2 }, { R1, 1.949 }, { L1, 2.659 }, { MID, 3.1 } },
    decoys = {
      { { MID, R2 }, { L2, MID }, { R2, L1 } },
      { { R2, MID }, { MID, R2 }, { R1, L1 } },
      { { R2, MID }, { MID, R2 }, { R1, L2 } },
      { { L2, R1 }, { R2, MID }, { L1, R2 } },
      { { R2, L2 }, { R1, MID }, { MID, R2 } },
    },
  },
  {
    answer = { 2, 1, 2, 0, 3 },
    path = { { R2, 0.704 }, { L1, 1.287 }, { R2, 1.92 }, { MID, 2.607 }, { MID } },
    decoys = {
      { { MID, L2 }, { R2, MID }, { L2, R2 } },
      { { L2, MID }, { MID, L2 }, { L2, R2 } },
      { { R2, L2 }, { L2, MID }, { MID, L2 } },
      { { L2, R2 }, { MID, L2 }, { MID, R2 } },
      { { L2, R2 }, { R2, L2 }, { R2, R2 } },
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
