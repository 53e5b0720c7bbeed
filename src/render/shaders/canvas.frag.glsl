uniform sampler2D uPicture;

in vec2 vUv;
flat in vec4 vColor;

out vec4 oColor;

// The nearest mipmap may be smaller than the sprite, and would blur it.
const float kSharpen = -0.4;

void main() { oColor = texture(uPicture, vUv, kSharpen) * vColor; }
