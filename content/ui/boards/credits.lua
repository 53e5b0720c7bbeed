-- Who made the game, and what it stands on.
local C = require "lib.component"
local canvas = require "lib.canvas"
local parts = require "ui.parts"
local tables = require "lib.tables"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local LINE = 27

local LIBRARIES = {
  { "SDL2, SDL2_image, SDL2_mixer", "zlib" },
  { "Lua, GLM, libepoxy, Dear ImGui", "MIT" },
  { "fmt, spdlog, JSON for Modern C++", "MIT" },
  { "Pango, GLib, Cairo", "LGPL 2.1" },
  { "HarfBuzz, Fontconfig", "MIT" },
  { "FreeType", "FTL" },
  { "Boost.Locale", "BSL 1.0" },
  { "SQLite", "Public domain" },
  { "SQLiteCpp", "MIT" },
  { "libcurl", "curl" },
  { "CLI11", "BSD 3-Clause" },
  { "Embree", "Apache 2.0" },
}
local FONTS_AND_INSTRUMENTS = {
  { "Noto Sans, Noto Serif, Noto CJK", "SIL OFL 1.1" },
  { "FluidR3 GM by Frank Wen", "MIT" },
}

local function heading(phrase, y)
  return widgets.label {
    name = "Heading", phrase = phrase, color = theme.maroon, bold = true, fontSize = 24,
    size = { 480, 38 }, pos = { 0, y },
  }
end

-- Each work on the left, its licence on the right.
local function section(phrase, works, top)
  return {
    heading(phrase, top),
    tables.map(works, function(work, index)
      local line = { fontSize = 19, size = { 490, LINE }, pos = { 0, top - 8 - index * LINE } }
      return {
        widgets.label(tables.merge(line, { name = "Work", text = work[1], align = "left" })),
        widgets.label(tables.merge(line, { name = "Licence", text = work[2], align = "right", bold = true })),
      }
    end),
  }
end

local board = parts.board {
  size = { 600, 860 }, pos = { 0, 30 }, title = "menu.credits", C.SpecialThanksBoard {},
  heading("credits.made_by", 304),
  canvas.button {
    name = "OrvaneButton", size = { 336, 84 }, pos = { 0, 238 }, onTap = "OnOrvaneButton", C.OrvaneButton {},
    canvas.image { picture = "ui/maker_banner" },
  },
  section("credits.libraries", LIBRARIES, 160),
  section("credits.fonts", FONTS_AND_INSTRUMENTS, -222),
  parts.close_button(-396),
}

return { templates = { ["Board/Credits"] = board } }
