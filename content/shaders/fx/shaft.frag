// One shaft of light falling from a high window, on a sprite's card; the sprite's tint fades it.
#include "lib/blended"

uniform vec4 _Color;

void main() {
    float across = abs(vUv.x * 2.0 - 1.0);
    float strength = Steps(clamp((1.0 - across * across) * (0.3 + 0.7 * vUv.y), 0.0, 1.0), 3.0);
    outColor = vColor * _Color * vec4(1.0, 1.0, 1.0, strength);
}
