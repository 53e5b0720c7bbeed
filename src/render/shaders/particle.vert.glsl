layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

out vec2 vUv;
flat out vec4 vColor;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = aPosition;
}
