// Cloth that differs from copy to copy: its own colour, and its own moment in the ripple that runs over it.
#include "lib/surface"

uniform vec4 _InstColor;
uniform float _Phase;

void main() {
    float ripple = step(0.6, fract(vLocal.x * 1.4 + vLocal.y * 0.5 - floor(uTime * 6.0) / 8.0 + _Phase));
    WriteSurface(vPaint.rgb * _InstColor.rgb * (1.0 - ripple * 0.2), vPaint.a);
}
