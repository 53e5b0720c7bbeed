-- Builds SVG text. Elements are strings, and wherever a body is wanted a nested list of them will do (false is
-- skipped).
-- A style is a fill colour, or a table of attributes in which `_` stands for `-`.
local svg = {}

local function text_of(value) return type(value) == "number" and ("%.5g"):format(value) or value end

function svg.join(body)
  if type(body) ~= "table" then return body or "" end
  local parts = {}
  for index, part in ipairs(body) do parts[index] = svg.join(part) end
  return table.concat(parts)
end

-- Sorted, so that the same drawing is the same text in every run and is not cooked again.
local function attribute_text(attributes)
  if type(attributes) == "string" then return (' fill="%s"'):format(attributes) end
  local parts = {}
  for name, value in next, attributes or {} do
    parts[#parts + 1] = (' %s="%s"'):format(name:gsub("_", "-"), text_of(value))
  end
  table.sort(parts)
  return table.concat(parts)
end

function svg.element(name, attributes, body, style)
  return ("<%s%s%s>%s</%s>"):format(name, attribute_text(attributes), attribute_text(style), svg.join(body), name)
end

-- A whole picture, drawn in `width` by `height` units at `zoom` pixels a unit.
function svg.picture(width, height, body, zoom)
  return svg.element("svg", {
    xmlns = "http://www.w3.org/2000/svg", width = width * (zoom or 1), height = height * (zoom or 1),
    viewBox = ("0 0 %g %g"):format(width, height), stroke_linecap = "round", stroke_linejoin = "round",
  }, body)
end

-- Styles: a line only, and a fill with a line round it.
function svg.stroke(color, width) return { fill = "none", stroke = color, stroke_width = width } end
function svg.inked(fill, color, width) return { fill = fill, stroke = color, stroke_width = width } end

function svg.rect(x, y, width, height, style, radius)
  return svg.element("rect", { x = x, y = y, width = width, height = height, rx = radius }, nil, style)
end

function svg.circle(x, y, radius, style) return svg.element("circle", { cx = x, cy = y, r = radius }, nil, style) end

function svg.ellipse(x, y, radius_x, radius_y, style)
  return svg.element("ellipse", { cx = x, cy = y, rx = radius_x, ry = radius_y }, nil, style)
end

function svg.path(data, style) return svg.element("path", { d = data }, nil, style) end
function svg.line(data, color, width) return svg.path(data, svg.stroke(color, width)) end

function svg.polygon(points, style)
  local parts = {}
  for index, point in ipairs(points) do parts[index] = text_of(point[1]) .. "," .. text_of(point[2]) end
  return svg.element("polygon", { points = table.concat(parts, " ") }, nil, style)
end

-- Bold digits or capitals, centred on (x, y).
function svg.text(x, y, size, text, style)
  local font = { font_family = "Noto Serif", font_weight = "bold", font_size = size, text_anchor = "middle" }
  return svg.at(x, y + size * 0.357, svg.element("text", font, tostring(text), style))
end

function svg.group(attributes, body) return svg.element("g", attributes, body) end
function svg.faded(opacity, body) return svg.group({ opacity = opacity }, body) end

-- Moved to (x, y), scaled (by a number or { x, y }) and turned clockwise.
function svg.at(x, y, body, scale, turn)
  scale = type(scale) == "table" and scale or { scale or 1, scale or 1 }
  return svg.group({
    transform = ("translate(%g %g) rotate(%g) scale(%g %g)"):format(x, y, turn or 0, scale[1], scale[2]),
  }, body)
end

function svg.flipped(body) return svg.at(0, 0, body, { -1, 1 }) end
function svg.mirror(body) return svg.join { body, svg.flipped(body) } end

-- `draw(index)` for 1 to `count`; a plain body is repeated.
function svg.times(count, draw)
  local parts = {}
  for index = 1, count do parts[index] = svg.join(type(draw) ~= "function" and draw or draw(index)) end
  return table.concat(parts)
end

local function drawn(body, index) return type(body) ~= "function" and body or body(index) end

-- `count` copies, the first at (x, y) and each `step` further right.
function svg.row(count, x, y, step, body)
  return svg.times(count, function(index) return svg.at(x + (index - 1) * step, y, drawn(body, index)) end)
end

-- `count` copies turned evenly about the origin.
function svg.ring(count, body, start)
  return svg.times(count, function(i) return svg.at(0, 0, drawn(body, i), 1, (start or 0) + 360 * (i - 1) / count) end)
end

local function stops(colors)
  return svg.times(#colors, function(i)
    return svg.element("stop", { offset = (i - 1) / (#colors - 1), stop_color = colors[i] })
  end)
end

-- Define gradients (downwards, or outwards) through evenly spread colours; fill with "url(#id)".
function svg.gradient(id, colors) return svg.element("linearGradient", { id = id, x2 = 0, y2 = 1 }, stops(colors)) end
function svg.radial(id, colors) return svg.element("radialGradient", { id = id }, stops(colors)) end

-- A veil of cloudy noise over a picture: `frequency` (a number, or "x y"), `color`, `opacity` at its thickest, `seed`.
function svg.noise(width, height, options)
  local seed = options.seed or 1
  local id = "noise" .. seed
  local area = { x = 0, y = 0, width = 1, height = 1 }
  return svg.element("filter", { id = id, color_interpolation_filters = "sRGB" }, {
    svg.element("feTurbulence", {
      type = "fractalNoise", baseFrequency = options.frequency, numOctaves = 3, seed = seed, stitchTiles = "stitch",
    }),
    svg.element("feColorMatrix", { values = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2.5 0 0 0 -0.95" }),
    svg.element("feComposite", { ["in"] = "SourceGraphic", operator = "in" }),
  }, area) .. svg.rect(0, 0, width, height, {
    fill = options.color, opacity = options.opacity, filter = "url(#" .. id .. ")",
  })
end

return svg
