-- The painted inlay of a cupboard's door, in the colours of each floor that has one.
local motifs = require "art.motifs"
local palette = require "lib.palette"
local svg = require "lib.svg"

local function door(scheme)
  return svg.picture(100, 280, {
    svg.rect(0, 0, 100, 280, { fill = scheme.deep }), svg.rect(4, 4, 92, 272, svg.stroke(scheme.gold, 3), 10),
    svg.line("M50 84V196", scheme.gold, 4),
    svg.at(50, 140, motifs.rosette(scheme.light, scheme.second, scheme.accent), 0.6),
    svg.at(50, 88, motifs.papyrus(scheme.gold, scheme.light)),
    svg.at(50, 192, motifs.papyrus(scheme.gold, scheme.light), { 1, -1 }),
  }, 2)
end

return { pictures = { ["floor2/door"] = door(palette.schemes.floor2), ["floor3/door"] = door(palette.schemes.floor3) } }
