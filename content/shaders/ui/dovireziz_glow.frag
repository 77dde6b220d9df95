// A band of light that wanders over a sprite.
#include "lib/blended"

uniform vec4 _Params;  // the direction it comes from, and the next one
uniform vec4 _Params2; // x: how far between them
uniform vec4 _Color;

void main() {
    vec2 light = mix(_Params.xy, _Params.zw, _Params2.x);
    float glow = floor(max(dot(light, vUv * 2.0 - 1.0), 0.0) * 3.0) / 3.0;
    outColor = texture(uTexture, vUv) * vColor;
    outColor.rgb += _Color.rgb * glow * outColor.b;
}
