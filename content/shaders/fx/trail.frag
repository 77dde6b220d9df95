// A swing's streak, fading in hard steps.
#include "lib/blended"

uniform vec4 _Color;

void main() {
    outColor = vec4(vColor.rgb, ceil(vColor.a * 3.0 - 0.1) / 3.0) * _Color;
}
