// Shafts of light that slant down from the upper left, on an upright card.
#include "lib/blended"

uniform vec4 _Color;

void main() {
    float across = vUv.x * 2.0 - 1.6 + vUv.y * 1.2;
    float shaft = Noise(vec2(across * 7.0, uTime * 0.08)) * (1.0 - across * across * 6.0);
    float strength = Steps(clamp(shaft * min(vUv.y * 2.2, 1.0), 0.0, 1.0), 3.0);
    outColor = vec4(_Color.rgb, _Color.a * strength);
}
