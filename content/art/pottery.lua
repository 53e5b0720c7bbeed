-- What is wrapped round the vases and baskets that dress the rooms: "pottery/NAME".
local motifs = require "art.motifs"
local palette = require "lib.palette"
local svg = require "lib.svg"

local function glaze(body, band, mark)
  return svg.picture(512, 256, {
    svg.rect(0, 0, 512, 256, body), svg.rect(0, 92, 512, 56, band), svg.line("M0 84H512M0 156H512M0 26H512", band, 5),
    motifs.zigzag(186, 512, 16, band, 4), svg.row(16, 4, 46, 32, svg.path("M0 0h24l-12 30Z", band)),
    svg.row(6, 21, 143, 512 / 6, svg.at(0, 0, motifs.lotus(mark, body), 0.76)),
    svg.row(6, 64, 120, 512 / 6, svg.at(0, 0, motifs.rosette(mark, mark, body), 0.5)), motifs.wear(512, 256),
  })
end

local function wicker()
  local function course(row)
    local color = (row == 4 or row == 9) and palette.red or (row == 6 or row == 7) and palette.teal or "#D9B26E"
    return svg.row(17, row % 2 * 16, row * 16 - 8, 32, svg.ellipse(0, 0, 15.5, 7.5, svg.inked(color, "#8A6234", 1.5)))
  end
  return svg.picture(512, 256, { svg.rect(0, 0, 512, 256, "#7A5630"), svg.times(16, course) })
end

return {
  pictures = {
    ["pottery/clay"] = glaze(palette.clay, palette.cream, palette.lapis),
    ["pottery/teal"] = glaze("#2F9C9A", "#1C3C6C", palette.gold),
    ["pottery/cream"] = glaze("#ECD6A8", palette.red, palette.cream),
    ["pottery/lapis"] = glaze("#34589A", palette.cream, palette.teal),
    ["pottery/green"] = glaze("#56926A", "#F0DCA8", palette.red),
    ["pottery/wicker"] = wicker(),
  },
}
