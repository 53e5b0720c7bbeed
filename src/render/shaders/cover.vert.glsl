// One triangle that covers the viewport, as far away as can be.
out vec2 vView;  // From -1 to 1.

void main() {
  vView = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  gl_Position = vec4(vView, 1.0, 1.0);
}
