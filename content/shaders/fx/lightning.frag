// A line with a white-hot core.
#include "lib/blended"

uniform vec4 _Color;

void main() {
    vec4 color = vColor * _Color;
    outColor = abs(vUv.y - 0.5) < 0.2 ? vec4(mix(color.rgb, vec3(1.0), 0.85), color.a) : color * vec4(1.0, 1.0, 1.0, 0.75);
}
