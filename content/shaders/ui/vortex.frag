// Three spiral arms that wind into the Dov'Ireziz gem.
#include "lib/bar"

uniform vec4 _Params; // x: turns so far
uniform vec4 _ColorA; // an arm's edge and its core
uniform vec4 _ColorB;

void main() {
    vec2 p = (BarPixel() + 0.5) / BarSize() * 2.0 - 1.0;
    float radius = length(p);
    float arm = sin(3.0 * (atan(p.y, p.x) + 6.2832 * _Params.x) + 9.0 * radius) + 1.2 - 1.8 * radius;
    if (arm < 0.4) discard;
    outColor = (arm > 1.2 ? _ColorB : _ColorA) * vColor;
}
