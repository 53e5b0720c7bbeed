-- The call from the roof, and the star that the broom becomes. The game turns them so that z points up.
local effect = require "models.effects.effect"

local GOLD, CREAM, ROSE = "#FFC850", "#FFF4D0", "#FF6A70"

local glow = {
  { rate = 1.5, life = 2, size = 1.5, sizes = { 0.6, 1, 0.8 }, colors = effect.fading(GOLD, "50"), additive = 0.9 },
  {
    shape = "star", rate = 12, life = { 0.9, 1.6 }, area = { 0.3, 0.3, 0.1 }, velocity = { 0, 0, 0.6 }, orbit = 40,
    size = { 0.12, 0.3 }, sizes = effect.TWINKLE, colors = { CREAM, GOLD }, additive = 0.6,
  },
}

local call = {
  { burst = 1, life = 1.6, size = 1.8, sizes = effect.POP, colors = effect.fading(ROSE, "C0"), additive = 0.8 },
  {
    shape = "ring", rate = 3, duration = 1.2, life = 1.9, size = 6, sizes = { 0.04, 0.45, 0.78, 1 },
    colors = { ROSE, GOLD .. "B0", GOLD .. "00" }, additive = 0.6,
  },
  {
    shape = "star", burst = 22, life = { 1, 1.8 }, outward = { 1, 2.6 }, drag = 1, size = { 0.12, 0.3 },
    sizes = effect.TWINKLE, colors = { CREAM, GOLD }, additive = 0.6,
  },
}

local star = {
  { burst = 1, life = 2.2, size = 13, sizes = effect.POP, colors = effect.fading(GOLD, "A0"), additive = 0.9 },
  {
    shape = "ring", burst = 1, life = 1.2, size = 14, sizes = { 0, 0.7, 1 }, colors = { CREAM, GOLD .. "00" },
    additive = 0.7,
  },
  {
    shape = "star", burst = 30, life = { 1.6, 3 }, outward = { 3, 9 }, drag = 1.4, gravity = 1, size = { 1, 2.2 },
    sizes = effect.TWINKLE, colors = { CREAM, GOLD }, additive = 0.6,
  },
  {
    shape = "star", burst = 1, life = 2.4, size = 12, sizes = effect.POP, spin = 70, colors = { CREAM }, additive = 0.4,
  },
}

return {
  templates = {
    ["Effect/Jingi"] = effect.lasting({}, "Jingi", glow),
    ["Effect/YobuNezumiKun"] = effect.once({}, "YobuNezumiKun", call),
    ["Effect/ShinyStar"] = effect.once({}, "ShinyStar", star),
  },
}
