// What the two surface shaders share. FINISH, PICTURE and BLENDED are set for each variant, because a software
// renderer pays for the branches that it does not take. The glaze (emission, haze, opacity) is left in all of them:
// it costs little, and each variant more costs a megabyte and a pause when it is first drawn.
#define MATTE 0
#define GLOSS 1
#define METAL 2
#define GLOW 3
#define ICE 4
#define GLASS 5

uniform vec3 uEye;
uniform vec3 uTowardsKey;

VARYING vec2 vUv;
centroid VARYING vec3 vAmbient;
centroid VARYING vec3 vKey;
centroid VARYING vec3 vShadow;
centroid VARYING float vAlpha;
#if FINISH != MATTE
centroid VARYING vec3 vNormal;
centroid VARYING vec3 vPosition;
centroid VARYING vec4 vPaint;
#endif
centroid VARYING vec4 vGlaze;
