// A bubble that is bright at its rim and on the side it was struck from.
#include "lib/blended"

uniform vec4 _Color;
uniform vec4 _DirVector; // xy: the struck side; with _Radial, x is a running time
uniform float _Radial;

void main() {
    vec2 centred = vUv * 2.0 - 1.0;
    float rim = dot(centred, centred);
    float struck = max(dot(centred, _DirVector.xy), 0.0);
    float ripple = step(fract(length(centred) * 1.5 - _DirVector.x), 0.2) * 0.25 + rim * rim * 0.7 + 0.15;
    float strength = Steps(mix(struck * (0.4 + rim) + rim * 0.2, ripple, _Radial), 4.0);
    outColor = vec4(_Color.rgb + strength * strength * 0.3, _Color.a * strength);
}
