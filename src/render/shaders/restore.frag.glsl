// Puts back what was kept of the target, pixel for pixel, with its depth.
uniform sampler2D uColors;
uniform highp sampler2D uDepths;
uniform sampler2D uCovered;

out vec4 oColor;

// Two steps of a 24-bit depth short of the sky, which is drawn as far away as can be.
const float kJustBeforeTheSky = 1.0 - 2.0 / 16777215.0;

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  oColor = texelFetch(uColors, pixel, 0);
  float depth = texelFetch(uDepths, pixel, 0).r;
  bool covered = texelFetch(uCovered, pixel, 0).r > 0.0;
  gl_FragDepth = covered ? min(depth, kJustBeforeTheSky) : depth;
}
