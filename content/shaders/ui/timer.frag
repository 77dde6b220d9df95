// Darkens a picture clockwise as its time runs out.
#include "lib/blended"

uniform vec4 _Params; // x: the part of the time that has passed

void main() {
    vec2 fromCentre = vUv - 0.5;
    float turn = fract(atan(fromCentre.x, fromCentre.y + 0.001) / 6.2831853);
    outColor = texture(uTexture, vUv) * vColor;
    if (turn < _Params.x) outColor.rgb *= 0.35;
}
