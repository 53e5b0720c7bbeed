#define VARYING in
#include "surface_varyings.glsl"
#include "grade.glsl"

uniform sampler2D uPicture;
uniform sampler2D uMatcap;
uniform highp sampler2DShadow uShadow;
uniform vec3 uRightwards;

out vec4 oColor;

// Takes the larger of two mipmaps sooner, which keeps small signs legible.
const float kSharpness = -0.4;

#if FINISH != MATTE
float Highlight(vec3 normal, vec3 towardsEye) {
  float s = max(dot(normal, normalize(towardsEye + uTowardsKey)), 0.0);
  s *= s;
  s *= s;
  s *= s;
  s *= s;
  return s * s;
}

// The colour and the opacity of a surface that is lit by `light`, of which `key` comes from the key light.
vec4 Finish(vec3 picture, vec3 light, vec3 key) {
  vec3 paint = vPaint.rgb * picture;
  float shine = vPaint.a;
  vec3 n = normalize(vNormal);
  vec3 towardsEye = normalize(uEye - vPosition);
  float rim = 1.0 - clamp(dot(n, towardsEye), 0.0, 1.0);
  float s = Highlight(n, towardsEye);
  vec3 up = normalize(cross(uRightwards, towardsEye));
  vec2 facing = vec2(dot(n, cross(towardsEye, up)), dot(n, up));
#if FINISH == GLOSS
  vec3 sheen = rim * rim * rim * (vAmbient * 0.5 + 0.05) * (paint * 0.8 + 0.3 * shine);
  return vec4(paint * light + shine * key * (s * s * 0.45 + s * 0.06) + sheen, 1.0);
#elif FINISH == METAL
  vec3 room = texture(uMatcap, facing * vec2(0.48, -0.48) + 0.5).rgb;
  room *= room;
  vec3 glint = room * room;
  float brightness = dot(light, vec3(0.26));
  vec3 strength = brightness + light * 0.25 + min(0.42, brightness * 2.5);
  return vec4((paint * room + glint * glint * vec3(0.45, 0.38, 0.26)) * strength + s * key * (paint + 0.2) * 0.35, 1.0);
#elif FINISH == GLOW
  return vec4(paint * (shine > 0.0 ? shine : 1.0), 1.0);
#elif FINISH == ICE
  float edge = smoothstep(0.78, 1.0, abs(vUv.x));
  float face = dot(vec3(facing, 1.0 - rim), vec3(-0.45, 0.6, 0.55)) * 0.5 + 0.5;
  float streak = smoothstep(0.6, 1.0, sin(dot(vPosition, vec3(5.0, 4.0, 3.3)) + n.x * 9.0));
  float height = clamp(vUv.y, 0.0, 1.2);
  vec3 body = mix(vec3(0.015, 0.13, 0.5), vec3(0.2, 0.72, 1.15), clamp(face * face * 0.9 + height * 0.35 - 0.1, 0.0, 1.0));
  float frost = rim * rim * 0.5 + edge * 0.5 + streak * 0.1 + smoothstep(0.8, 1.2, height) * 0.7;
  return vec4(body * paint + vec3(0.5, 0.85, 1.0) * frost + s * 0.3, min(0.7 + rim * 0.25 + edge * 0.2, 1.0));
#else
  float glare = s * s * 0.8 + 0.1 * smoothstep(0.75, 1.0, sin(dot(vPosition + towardsEye * 2.0, vec3(2.6, 3.4, 2.6))));
  return vec4(paint * (light * 0.6 + 0.25 + rim * rim) + glare * 2.0, min(0.22 + rim * rim * 0.6 + glare, 1.0));
#endif
}
#endif

void main() {
  vec3 key = vKey * (0.14 + 0.86 * texture(uShadow, vShadow));
  vec4 picture = vec4(1.0);
#if PICTURE
  picture = texture(uPicture, vUv, kSharpness);
#if BLENDED
  picture.rgb /= max(picture.a, 0.004);
#endif
  picture.rgb *= picture.rgb;
#endif

#if FINISH == MATTE
  vec4 color = vec4(picture.rgb * (vAmbient + key), 1.0);
#else
  vec4 color = Finish(picture.rgb, vAmbient + key, key);
#endif
  color = vec4(color.rgb + vGlaze.rgb, color.a * vGlaze.a);

#if BLENDED
  oColor = vec4(Grade(color.rgb), 1.0) * (color.a * picture.a);
#else
  oColor = vec4(Grade(color.rgb), clamp(vAlpha, 0.0, 1.0));
#endif
}
