#define VARYING out
#include "surface_varyings.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormalAndLamps;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aPaint;
layout(location = 4) in vec4 aSurroundings;
layout(location = 5) in vec4 aGlaze;

uniform mat4 uViewProjection;
uniform mat4 uShadowFraming;
uniform float uShadowLift;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uKey;
uniform float uBounce;
uniform vec3 uBackwards;
uniform vec3 uPoolCenter;
uniform vec3 uPool;  // Inner radius, outer radius, and the share of the key that is left outside.
uniform vec4 uHaze;  // Colour and density.
uniform vec2 uAlphaByDepth;
uniform int uLampCount;
uniform vec4 uLampPlaces[8];  // The position, and how much of the light a bowl keeps from the floor.
uniform vec4 uLampColors[8];  // The colour, and the inverse of the reach squared.

void main() {
  vec3 n = aNormalAndLamps.xyz;
  float open = aSurroundings.a;
  float pool = mix(1.0, uPool.z, smoothstep(uPool.x, uPool.y, distance(aPosition, uPoolCenter)));

  vec3 lamps = vec3(0.0);
  for (int i = 0; i < uLampCount; ++i) {
    vec3 towards = uLampPlaces[i].xyz - aPosition;
    float squared = dot(towards, towards) + 1e-4;
    towards *= inversesqrt(squared);
    vec3 light = uLampColors[i].rgb / (1.0 + squared * uLampColors[i].a);
    float shaded = uLampPlaces[i].w * smoothstep(0.45, 0.9, towards.y);
    lamps += light * (max(dot(n, towards) * 0.85 + 0.15, 0.0) * (1.0 - shaded));
  }

  vAmbient = mix(uGround, uSky, n.y * 0.5 + 0.5) * (1.0 + 0.3 * dot(n, uBackwards)) * open * (0.35 + 0.65 * open);
  vAmbient += lamps * (0.7 * aNormalAndLamps.w + 0.3 * open * open);
  vec3 bounced = aSurroundings.rgb * aSurroundings.rgb;
  vAmbient += mix(bounced, vec3(dot(bounced, vec3(0.33))), 0.3) * uBounce;
  vKey = uKey * max(dot(n, uTowardsKey) * 0.9 + 0.1, 0.0) * pool * (0.45 + 0.55 * open);

  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vShadow = (uShadowFraming * vec4(aPosition + n * uShadowLift, 1.0)).xyz * 0.5 + vec3(0.5, 0.5, 0.4997);
  vAlpha = gl_Position.w * uAlphaByDepth.x + uAlphaByDepth.y;

  vec4 paint = aPaint;
  float haze = 1.0 - exp(-uHaze.a * distance(aPosition, uEye));
  paint.rgb *= 1.0 - haze;
  vGlaze = vec4(aGlaze.rgb * aGlaze.rgb * 2.0 + uHaze.rgb * haze, aGlaze.a);
#if FINISH == MATTE
  vAmbient *= paint.rgb;
  vKey *= paint.rgb;
#else
  vNormal = n;
  vPosition = aPosition;
  vPaint = paint;
#endif
}
