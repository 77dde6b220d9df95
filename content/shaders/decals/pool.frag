// A pool that spreads as _Params.x falls from 0.5 to 0.
#include "lib/decal"

uniform vec4 _Color;
uniform vec4 _Params;
uniform float uSeed;

void main() {
    vec2 point = DecalPoint().xy;
    float body = 1.0 - _Params.x * 1.8 - length(point) - Noise(point * 1.8 + uSeed) * 0.3;
    if (body < 0.0) discard;
    outColor = vec4(_Color.rgb * (body > 0.15 ? 0.75 : 1.0), _Color.a);
}
