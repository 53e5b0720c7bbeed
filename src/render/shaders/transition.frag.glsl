// Lapis tiles with golden rims grow from the edges of the view inwards, until they close to a starry mosaic.
in vec2 vView;

uniform float uCover;
uniform float uAspect;
uniform float uPixel;  // Its height, where the view's is 2.

out vec4 oColor;

const float kTiles = 4.5;
const float kWave = 0.7;
const vec3 kLapis = vec3(0.1, 0.15, 0.33);
const vec3 kGold = vec3(0.93, 0.69, 0.31);

void main() {
  vec2 point = vView * vec2(uAspect, 1.0);
  vec2 grid = vec2(point.x + point.y, point.y - point.x) * kTiles;
  vec2 tile = round(grid);
  vec2 within = abs(grid - tile);
  float soft = uPixel * kTiles * 1.5;

  float outwards = min(length(tile) / (kTiles * 1.414 * length(vec2(uAspect, 1.0))), 1.0);
  float grown = smoothstep(0.0, 1.0, (uCover * (1.0 + kWave) - 1.0 + outwards) / kWave);
  float inside = grown * (0.5 + 2.0 * soft) - soft - max(within.x, within.y);

  vec2 upright = abs(vec2(within.x - within.y, within.x + within.y));
  float star = 1.0 - smoothstep(-0.03, 0.03, sqrt(upright.x) + sqrt(upright.y) - 0.52 * grown);
  float rim = (1.0 - smoothstep(0.03, 0.03 + soft, inside)) * mix(1.0, 0.3, grown * grown * grown);
  float odd = mod(tile.x + tile.y, 2.0);
  vec3 color = mix(kLapis * (0.8 + 0.25 * odd + 0.5 * inside), kGold, max(rim, star * odd * 0.85));
  oColor = vec4(color * (1.0 - 0.35 * dot(point, point)), 1.0) * smoothstep(-soft, 0.0, inside) * step(0.001, grown);
}
