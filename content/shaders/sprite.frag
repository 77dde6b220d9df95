#include "lib/blended"

uniform vec4 _Color;

void main() {
    outColor = texture(uTexture, vUv) * vColor * _Color;
}
