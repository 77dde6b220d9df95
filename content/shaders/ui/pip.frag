#include "lib/bar"

uniform vec4 _Params; // x: how full it is
uniform vec4 _Color;

void main() {
    vec4 paint = texture(uTexture, vUv);
    bool outline = max(paint.r, paint.b) < 0.15;
    outColor = outline ? paint : vUv.x <= _Params.x ? paint * _Color : vec4(EMPTY.rgb, paint.a);
    outColor *= vColor;
}
