// Breakers along a coast seen from far above: lace that gathers and dissolves.
#include "lib/surface"

void main() {
    float time = floor(uTime * 6.0) / 6.0;
    float swell = sin(time * 1.1 + vLocal.x * 0.35 + vLocal.z * 0.5);
    if (Noise(vLocal.xz * vec2(1.6, 3.0) + vec2(0.0, time * 0.4)) > 0.5 + swell * 0.3) discard;
    WriteSurface(vPaint.rgb, 0.5);
}
