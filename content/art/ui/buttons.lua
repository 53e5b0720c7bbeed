-- The round buttons ("ui/button_menu") and their icons alone, in white for tinting ("ui/icon_menu").
local svg = require "lib.svg"
local theme = require "lib.theme"

local RADIUS, SIZE, ICON_SIZE = 40, 100, 56

-- Each draws within about 22 units of the origin, in `ink`.
local icons = {}

local function strokes(data, width) return function(ink) return svg.line(data, ink, width) end end
local function turned(icon, degrees) return function(ink) return svg.at(0, 0, icon(ink), 1, degrees) end end
local function solid(data, ink)
  return svg.path(data, { fill = ink, stroke = ink, stroke_width = 2, fill_rule = "evenodd" })
end

icons.menu = strokes("M-15.5 -13H15.5M-15.5 0H15.5M-15.5 13H15.5", 6)
icons.left = strokes("M6 -15L-10 0L6 15", 8)
icons.right, icons.up, icons.down = turned(icons.left, 180), turned(icons.left, 90), turned(icons.left, -90)
icons.close = strokes("M-12.5 -12.5L12.5 12.5M12.5 -12.5L-12.5 12.5", 7.5)
icons.check = strokes("M-16 1L-5 12L16 -12", 7.5)
icons.back = strokes("M-7 -18L-17 -8L-7 2M-15 -8H4A12 12 0 0 1 4 16H-8", 6)
icons.swap = strokes("M-16 -9H15M7 -17L16 -9L7 -1M16 9H-15M-7 1L-16 9L-7 17", 5)
icons.turn_right = strokes("M14 8A16 16 0 1 1 13 -9M16 -19V-7H4", 5.5)
function icons.turn_left(ink) return svg.flipped(icons.turn_right(ink)) end

function icons.hint(ink, lamp)
  return {
    svg.path("M-6.5 8C-6.5 0 -14 -2 -14 -10A14 14 0 0 1 14 -10C14 -2 6.5 0 6.5 8Z", lamp or ink),
    svg.line("M-5.6 13.5H5.6M-3 20H3", ink, 4.1),
    svg.line("M-8 -11A8 8 0 0 1 -1.5 -17.5", "#FFF", 2.6),
  }
end

function icons.question(ink)
  return { svg.line("M-10 -9C-10 -22 11 -22 11 -9C11 -1 0 -2 0 7", ink, 6.5), svg.circle(0, 18, 4, ink) }
end

-- A key, since the answer opens the lock.
function icons.answer(ink, lamp)
  return svg.at(0, 0, {
    svg.circle(0, -13, 8.5, svg.stroke(lamp or ink, 5.5)),
    svg.line("M0 -4V22M0 21H9M0 12H7", lamp or ink, 5.5),
  }, 1, 40)
end

function icons.camera(ink)
  return {
    solid("M-17 -11H-10L-6 -17H6L10 -11H17Q20 -11 20 -8V11Q20 14 17 14H-17Q-20 14 -20 11V-8Q-20 -11 -17 -11Z"
      .. "M-10.5 1A10.5 10.5 0 1 0 10.5 1A10.5 10.5 0 1 0 -10.5 1Z", ink),
    svg.circle(0, 1, 6, ink),
  }
end

function icons.trash(ink)
  return svg.line("M-16 -12H16M-6 -13V-19H6V-13M-12 -11L-10 19H10L12 -11M-4 -3V11M4 -3V11", ink, 4)
end

local SPEAKER = "M-20 -6H-12L-2 -15V15L-12 6H-20Z"

function icons.mute(ink) return { solid(SPEAKER, ink), svg.line("M7 -7L21 7M21 -7L7 7", ink, 4) } end

function icons.sound(ink)
  return { solid(SPEAKER, ink), svg.line("M6 -7Q11 0 6 7M13 -14Q23 0 13 14", ink, 4) }
end

function icons.music(ink)
  return {
    svg.line("M-7 13V-14L13 -18V9", ink, 4), solid("M-7 -14L13 -18V-11L-7 -7Z", ink),
    svg.ellipse(-12.5, 13, 7.5, 6, ink), svg.ellipse(7.5, 9, 7.5, 6, ink),
  }
end

function icons.language(ink)
  local line = svg.stroke(ink, 3.2)
  return { svg.circle(0, 0, 19.5, line), svg.ellipse(0, 0, 8.5, 19.5, line), svg.path("M-18 -6.5H18M-18 6.5H18", line) }
end

function icons.home(ink) return solid("M0 -20L20 -1H14V16H5V4H-5V16H-14V-1H-20Z", ink) end

function icons.shield(ink)
  return svg.line("M0 -19Q7 -14 16 -14C17 3 12 14 0 21C-12 14 -17 3 -16 -14Q-7 -14 0 -19ZM-7 0L-2 6L8 -6", ink, 4)
end

function icons.options(ink)
  return {
    svg.line("M-18 -12H18M-18 0H18M-18 12H18", ink, 3.5),
    svg.circle(-8, -12, 5, ink), svg.circle(9, 0, 5, ink), svg.circle(-2, 12, 5, ink),
  }
end

function icons.star(ink, lamp)
  return solid("M0 -21L6 -8L20 -6.5L9.5 3L12.5 17L0 10L-12.5 17L-9.5 3L-20 -6.5L-6 -8Z", lamp or ink)
end

function icons.heart(ink) return solid("M0 18C-30 -2 -15 -25 0 -9C15 -25 30 -2 0 18Z", ink) end
function icons.play(ink) return solid("M-9 -16L17 0L-9 16Z", ink) end

function icons.book(ink)
  return svg.mirror(solid("M3 -11Q10 -17 20 -14V12Q10 10 3 16Z", ink))
end

local function disc(paint)
  return {
    theme.shadowed(svg.circle(0, 0, RADIUS, theme.GOLD)),
    svg.circle(0, 0, RADIUS - 5, svg.inked(paint, "#54201C", 1.3)),
    svg.faded(0.17, svg.line("M-24.8 -14.4A28.8 28.8 0 0 1 24.8 -14.4", "#FFF", 3.2)),
  }
end

local pictures = { ["ui/button_blank"] = theme.picture(SIZE, SIZE, disc(theme.MAROON)) }
for name, icon in pairs(icons) do
  pictures["ui/icon_" .. name] = theme.picture(ICON_SIZE, ICON_SIZE, icon("#FFF"))
  pictures["ui/button_" .. name] = theme.picture(SIZE, SIZE, {
    disc(theme.MAROON), svg.faded(0.45, svg.at(0, 1.6, icon("#2A0C0E"))), icon(theme.cream, theme.lamp),
  })
end

return { pictures = pictures }
