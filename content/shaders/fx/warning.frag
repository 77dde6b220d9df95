// A ring on the ground, for a flat model of radius 1, with a second ring that swells inside it.
#include "lib/blended"

uniform vec4 _Color;
uniform vec4 _DirVector; // x: 0 to 3

void main() {
    float away = length(vLocal.xz);
    float swell = _DirVector.x / 3.0;
    float strength = away > 1.0 ? 0.0 : away > 0.88 ? 1.0 : abs(away - swell * 0.8) < 0.06 ? 0.8 : 0.25;
    outColor = vec4(_Color.rgb, _Color.a * strength);
}
