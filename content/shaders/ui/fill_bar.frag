#include "lib/bar"

uniform vec4 _Params; // x: how full it is
uniform vec4 _ColorA; // light and dark
uniform vec4 _ColorB;

void main() {
    vec2 size = BarSize();
    vec2 pixel = BarPixel();
    bvec2 rim = bvec2(pixel.x < 1.0 || pixel.x >= size.x - 1.0, pixel.y < 1.0 || pixel.y >= size.y - 1.0);
    if (all(rim)) discard;

    if (any(rim)) {
        outColor = INK;
    } else if (pixel.x - 1.0 >= _Params.x * (size.x - 2.0)) {
        outColor = EMPTY;
    } else {
        outColor = Bevelled(_ColorA, _ColorB, pixel.y, size.y);
        bool sparkles = _Params.x >= 1.0 && mod(pixel.x - pixel.y - floor(uTime * 30.0), 16.0) < 3.0;
        if (sparkles) outColor = mix(outColor, vec4(1.0), 0.7);
    }
    outColor *= vColor;
}
