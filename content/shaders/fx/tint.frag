// Flat colour, for particles and glowing shapes.
#include "lib/blended"

uniform vec4 _TintColor;

void main() {
    outColor = texture(uTexture, vUv) * vColor * _TintColor;
}
