// A round glow in a few rings, on a quad or a ball.
#include "lib/blended"

uniform vec4 _TintColor;

void main() {
    float strength = Steps(max(1.0 - length(vUv * 2.0 - 1.0), 0.0), 4.0);
    outColor = vColor * _TintColor * vec4(1.0, 1.0, 1.0, strength);
}
