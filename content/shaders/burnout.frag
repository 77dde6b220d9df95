// Chars and burns away from the edges of its blots.
#include "lib/surface"

uniform vec4 _BurnoutParams; // x: 1 or more whole, 0 gone
uniform vec4 _Color;         // the embers

void main() {
    float left = _BurnoutParams.x * 1.3 - Noise(vSurface * 3.0 + vPaint.rg * 32.0);
    if (left <= 0.0) discard;
    if (left < 0.12) WriteSurface(_Color.rgb, 1.0);
    else WriteSurface(vPaint.rgb * (left < 0.3 ? 0.25 : 1.0), vPaint.a);
}
