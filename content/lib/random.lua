-- Seeded random numbers, so that a scattered thing looks the same in every run.
local random = {}

-- Gives a function: `roll()` is within 0 to 1, `roll(a, b)` within a to b.
function random.new(seed)
  local state = math.floor(seed * 7919)
  return function(low, high)
    state = state + 0x9E3779B97F4A7C15
    local bits = (state ~ state >> 30) * 0xBF58476D1CE4E5B9
    bits = (bits ~ bits >> 27) * 0x94D049BB133111EB
    local fraction = (bits >> 40) / 0x1000000
    return low and low + (high - low) * fraction or fraction
  end
end

function random.pick(roll, list) return list[math.floor(roll() * #list) + 1] end

return random
