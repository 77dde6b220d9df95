// Stone and metal with runes: the model's glowing parts show _ColorB, and go dull as it goes black.
#include "lib/surface"

uniform vec4 _ColorB;
uniform float _Intensity;

void main() {
    vec3 light = _ColorB.rgb * _Intensity;
    float power = min(max(light.r, max(light.g, light.b)), 1.0);
    WriteSurface(mix(vPaint.rgb, vPaint.rgb * 0.25 * (1.0 - power) + light, vPaint.a), vPaint.a * power);
}
