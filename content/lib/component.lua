-- `C.Renderer{ fixed = true }` is a component of that class with those settings.
-- Several tables are merged, later ones winning: `C.ScreenButton(shared, { m_ScreenNo = 200 })`.
return setmetatable({}, {
  __index = function(_, class)
    return function(...)
      local component = { class = class }
      for _, settings in ipairs{ ... } do
        for name, value in next, settings do component[name] = value end
      end
      return component
    end
  end,
})
