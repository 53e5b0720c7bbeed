// An evening sky: a gradient with the afterglow of the sun, streaks of cloud, stars and the moon.
#include "grade.glsl"

in vec2 vView;

uniform mat4 uViewToWorld;
uniform vec3 uZenith;
uniform vec3 uMiddle;
uniform vec3 uHorizon;
uniform vec3 uGlow;
uniform vec3 uTowardsGlow;
uniform vec3 uTowardsMoon;
uniform float uMoonRadius;
uniform float uStars;
uniform float uPixelAngle;
uniform float uTime;
uniform float uAlpha;

out vec4 oColor;

vec3 Scatter(vec3 cell) {
  vec3 p = fract(cell * vec3(0.1031, 0.103, 0.0973));
  p += dot(p, p.yxz + 33.33);
  return fract((p.xxy + p.yxx) * p.zyx);
}

vec3 Gradient(vec3 ray, float glow) {
  vec3 sky = mix(uHorizon, uMiddle, smoothstep(-0.03, 0.26, ray.y));
  sky = mix(sky, uZenith, smoothstep(0.1, 0.75, ray.y));
  return mix(sky, uGlow, glow * (1.0 - smoothstep(0.0, 0.3, abs(ray.y))));
}

float Clouds(vec3 ray) {
  float drift = sin(ray.x * 5.0 + ray.z * 3.0 + uTime * 0.02);
  float streaks = sin(ray.y * 46.0 + drift * 1.6) + sin(ray.z * 9.0 - ray.x * 6.0 + ray.y * 21.0 + drift);
  return smoothstep(0.8, 1.8, streaks) * smoothstep(0.0, 0.06, ray.y) * (1.0 - smoothstep(0.12, 0.36, ray.y));
}

float Stars(vec3 ray) {
  const float kCells = 34.0;
  vec3 cell = floor(ray * kCells);
  vec3 random = Scatter(cell);
  float apart = length(ray - normalize(cell + 0.3 + 0.4 * random));
  float size = max(0.0012 + 0.0022 * random.x * random.x * random.x, uPixelAngle);
  float twinkle = 0.55 + 0.9 * abs(fract(uTime * 0.3 + random.z * 7.0) - 0.5);
  return (1.0 - smoothstep(0.0, size, apart)) * twinkle * (0.4 + random.y) * smoothstep(0.06, 0.4, ray.y);
}

vec3 WithMoon(vec3 sky, vec3 ray) {
  vec3 spot = (ray - uTowardsMoon) / uMoonRadius;
  float apart = length(spot);
  vec3 halo = vec3(0.34, 0.3, 0.26) / (1.0 + apart * apart * 0.45);
  if (apart > 1.0) return sky + halo;
  float seas = sin(spot.x * 4.0 + spot.y * 2.5 + 1.0) + sin(spot.y * 5.0 - spot.z * 3.5) + sin(spot.z * 6.0 + spot.x * 5.0);
  vec3 face = vec3(1.0, 0.96, 0.84) * (1.0 - 0.09 * smoothstep(0.1, 1.3, seas));
  return mix(face, sky + halo, smoothstep(1.0 - uPixelAngle / uMoonRadius, 1.0, apart));
}

void main() {
  vec3 ray = normalize((uViewToWorld * vec4(vView, 1.0, 0.0)).xyz);
  float glow = dot(ray, uTowardsGlow) * 0.5 + 0.5;
  glow *= glow * glow;
  // The sky is shaded also where something hides it, so stars and clouds are skipped outside their bands.
  vec3 sky = Gradient(ray, glow);
  if (ray.y > 0.06) sky += vec3(1.0, 0.95, 0.85) * Stars(ray) * uStars;
  sky = WithMoon(sky, ray);
  if (ray.y > 0.0 && ray.y < 0.36) sky = mix(sky, mix(uHorizon, uGlow, 0.25 + glow * 0.75), Clouds(ray) * 0.45);
  // A little noise hides the steps of the gradient.
  float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) / 255.0;
  oColor = vec4(sky * (0.7 + 0.3 * Vignette()) + dither, uAlpha);
}
