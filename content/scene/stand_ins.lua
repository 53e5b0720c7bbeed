-- Empty objects for the parts of areas that are not built yet, so that the others can be played.
local function component(node)
  for _, item in ipairs(node) do
    if item and item.class then return item end
  end
end

local function fill(node, settings, names, children)
  for _, name in ipairs(names) do
    if settings and not settings[name] then
      settings[name] = name
      node[#node + 1] = { name = name, children and children(name) or false }
    end
  end
end

return function(room, controller, gimmicks, named)
  fill(room, controller, { "m_MahoMadoLObj", "m_MahoMadoRObj", "m_RodTableObj", "m_HotcakeTableObj", "m_IceKaidanObj" })
  local ice = named.ShikakeIceWall
  fill(ice, component(ice), { "m_3FIceWallObj", "m_2FIceWallObj", "m_1FIceWallObj" })
  local crystal = named.ShikakeCrystal
  if crystal then
    fill(crystal, component(crystal), { "m_3FWallHibiObj", "m_3FWallAnaObj", "m_2FWallHibiObj", "m_2FWallAnaObj" })
    fill(crystal, component(crystal), { "m_4FCrystalBoxObj", "m_2FCrystalBoxObj", "m_1FCrystalBoxObj" }, function(name)
      local prefix = "quor_" .. name:sub(3, 4):gsub("2F", "2f") .. "_crystal_box_"
      return { { name = prefix .. "coin" }, { name = prefix .. "slide" } }
    end)
  end
  if not named.ShikakeMahoBeya then
    gimmicks[#gimmicks + 1] = { name = "ShikakeMahoBeya", { name = "quor_maho_door" } }
  end
end
