// A ragged stain with droplets round it.
#include "lib/decal"

uniform vec4 _colorA;
uniform vec4 _Params; // x: 1 fresh, 0 dried away
uniform float uSeed;

void main() {
    vec2 point = DecalPoint().xy;
    float body = 1.0 - length(point) - Noise(point * 3.5 + uSeed) * 0.62 - (1.0 - _Params.x) * 0.15;
    if (body < 0.0) discard;
    outColor = vec4(_colorA.rgb * (body > 0.25 ? 0.75 : 1.0), _colorA.a * (0.45 + 0.55 * _Params.x));
}
