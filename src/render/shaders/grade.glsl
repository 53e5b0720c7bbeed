uniform vec4 uVignette;  // From a pixel to the middle of the view: a factor and an offset.

vec3 Vignette() {
  vec2 fromMiddle = gl_FragCoord.xy * uVignette.xy + uVignette.zw;
  return 1.0 - dot(fromMiddle, fromMiddle) * vec3(1.35, 1.45, 1.3);
}

// From linear light to the screen: a little less colour, lifted shadows and a filmic curve.
vec3 Grade(vec3 light) {
  vec3 c = light * Vignette();
  c = mix(vec3(dot(c, vec3(0.3, 0.55, 0.15))), c, 0.93) * 0.68 + vec3(0.017, 0.011, 0.013);
  return sqrt(clamp(c * (2.51 * c + 0.03) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0));
}
