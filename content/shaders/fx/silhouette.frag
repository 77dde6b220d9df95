#include "lib/blended"

uniform vec4 _Color;

void main() {
    outColor = _Color;
}
