// Puts back what was kept of the target, pixel for pixel, with its depth.
uniform sampler2D uColors;
uniform highp sampler2D uDepths;

out vec4 oColor;

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  oColor = texelFetch(uColors, pixel, 0);
  gl_FragDepth = texelFetch(uDepths, pixel, 0).r;
}
