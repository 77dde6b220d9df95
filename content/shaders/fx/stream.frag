// Streaks of energy running along a model's height or a line's length: beams, cones of light, barriers.
#include "lib/blended"

uniform vec4 _Color;
uniform vec4 _Params; // x: strength, y: streaks per unit, z: distance scrolled, w: scrolling speed of its own
uniform float _Taper; // 1 fades it out toward the top

void main() {
    float scrolled = _Params.z + floor(uTime * 16.0) / 16.0 * _Params.w;
    float streak = Noise(vec2(vSurface.x, (vSurface.y - scrolled) * 0.2) * _Params.y);
    float strength = Steps((0.35 + 0.65 * streak) * (1.0 - vUv.y * _Taper), 4.0);
    outColor = vec4(vColor.rgb * _Color.rgb + step(0.9, strength) * 0.3, vColor.a * _Color.a * strength * _Params.x);
}
