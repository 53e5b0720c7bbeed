// Blurs the background. Alpha says how far back a pixel lies; sharp pixels weigh little, so they cast no halo.
uniform sampler2D uPicture;
uniform vec2 uPixel;
uniform vec2 uRadius;

out vec4 oColor;

const int kTaps = 8;
const mat2 kGoldenTurn = mat2(-0.737, 0.675, -0.675, -0.737);

void main() {
  vec2 here = gl_FragCoord.xy * uPixel;
  vec4 middle = texture(uPicture, here);
  vec4 sum = vec4(middle.rgb, 1.0) * (middle.a * middle.a + 0.01);
  vec2 radius = uRadius * (middle.a * 0.8 + 0.2);
  vec2 direction = vec2(1.0, 0.0);
  for (int i = 0; i < kTaps; ++i) {
    direction = kGoldenTurn * direction;
    vec4 tap = texture(uPicture, here + direction * sqrt((float(i) + 0.5) / float(kTaps)) * radius);
    sum += vec4(tap.rgb, 1.0) * tap.a * tap.a * tap.a;
  }
  oColor = vec4(sum.rgb / sum.a * (1.0 - 0.1 * middle.a), 1.0);
}
