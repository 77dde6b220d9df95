// Open water whose crests swell and ebb with _Blend.
#include "lib/surface"

uniform float _Blend;
uniform vec4 _Color; // foam

void main() {
    vec2 place = vSurface * vec2(0.55, 1.5);
    float swell = mix(Noise(place), Noise(place + vec2(11.3, 5.7)), _Blend);
    vec3 water = vPaint.rgb * (swell < 0.3 ? 0.84 : swell > 0.68 ? 1.16 : 1.0);
    WriteSurface(swell > 0.88 ? _Color.rgb : water, 0.35);
}
