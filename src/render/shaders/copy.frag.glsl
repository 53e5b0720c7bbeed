uniform sampler2D uPicture;
uniform vec2 uPixel;  // Its size as a share of the target.

out vec4 oColor;

void main() { oColor = texture(uPicture, gl_FragCoord.xy * uPixel); }
