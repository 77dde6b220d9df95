// A see-through figure that keeps its own shading.
#include "lib/blended"

uniform vec4 _Color;

void main() {
    float shade = dot(vColor.rgb, vec3(0.3, 0.55, 0.15)) * 0.6 + 0.5 + step(-0.6, vFacing.z) * 0.35;
    outColor = vec4(_Color.rgb * shade, _Color.a);
}
