// An upright shaft of light on a tube: white at its heart, coloured and streaked toward its edges.
#include "lib/blended"

uniform vec4 _Color;
uniform float _Core; // the share of its width that is white

void main() {
    float streak = Noise(vec2(vUv.x * 7.0, vUv.y * 9.0 + floor(uTime * 16.0) * 0.8));
    float away = abs(vUv.x * 2.0 - 1.0) + (streak - 0.5) * 0.35;
    outColor = away < _Core ? vec4(1.0, 1.0, 1.0, _Color.a) : _Color * vec4(1.0, 1.0, 1.0, away < 0.7 ? 0.85 : 0.4);
}
