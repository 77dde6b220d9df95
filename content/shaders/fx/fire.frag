// Tongues of flame on an upright card, from a white heart to red tips.
#include "lib/blended"

uniform float _Seed; // keeps neighbours out of step

void main() {
    float time = floor(uTime * 12.0) / 12.0 + _Seed * 3.7;
    float lick = Noise(vec2(vUv.x * 2.0 + _Seed, vUv.y * 2.5 - time * 2.2)) - 0.5;
    float across = vUv.x * 2.0 - 1.0 + lick * vUv.y * 0.45;
    float tongues = Noise(vec2(across * 3.2 + _Seed * 5.0, vUv.y * 2.6 - time * 3.4));
    float shreds = Noise(vec2(across * 7.0, vUv.y * 7.0 - time * 6.0));
    float body = min(1.0 - vUv.y, (vUv.y - Noise(vec2(vUv.x * 7.0, _Seed)) * 0.09) * 7.0) - across * across * 0.8;
    float heat = body * 1.1 - (tongues * 0.62 + shreds * 0.24) * (0.5 + vUv.y * 0.5);
    if (heat < 0.0 || abs(across) > 0.75 + shreds * 0.25) discard;
    outColor = vec4(heat > 0.62 ? vec3(1.0, 0.95, 0.68) : heat > 0.42 ? vec3(1.0, 0.78, 0.25) : heat > 0.2 ? vec3(1.0, 0.53, 0.14)
                  : heat > 0.06 ? vec3(0.9, 0.3, 0.11) : vec3(0.62, 0.16, 0.13), 1.0);
}
