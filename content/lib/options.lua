-- Turns the short options that content is written with into a component's settings.
local options = {}

function options.list(value) return type(value) == "table" and value or { value } end

-- A rule that copies the value into a setting.
function options.into(name)
  return function(settings, value) settings[name] = value end
end

-- A rule that turns a switch on and hands out the value, or the values of a list, to the settings after it.
function options.switch(switch, ...)
  local names = { ... }
  return function(settings, value)
    settings[switch] = true
    for index, name in ipairs(names) do settings[name] = #names == 1 and value or options.list(value)[index] end
  end
end

-- As `switch`, for a setting that holds a list of events.
function options.events(switch, name)
  return function(settings, value) settings[switch], settings[name] = true, options.list(value) end
end

-- Applies each option's rule. Options that are spelt like settings ("m_...") pass as they are.
-- Gives the settings, and the options that have no rule.
function options.read(given, rules)
  local settings, rest = {}, {}
  for name, value in pairs(given) do
    if rules[name] then
      if value then rules[name](settings, value) end
    elseif type(name) == "string" and name:sub(1, 2) == "m_" then
      settings[name] = value
    else
      rest[name] = value
    end
  end
  return settings, rest
end

return options
