// A blade's sweep: the trail's colour, brightened, and solid nearly to its tail.
#include "lib/blended"

void main() {
    vec3 bright = vColor.rgb / max(max(vColor.r, vColor.g), max(vColor.b, 0.01));
    outColor = vec4(mix(bright, vec3(1.0), 0.2), vColor.a > 0.25 ? 0.95 : 0.55);
}
