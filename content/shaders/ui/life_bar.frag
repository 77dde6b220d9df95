#include "lib/bar"

uniform vec4 _Params;  // segments, points (100 a segment), points a moment ago, segment width
uniform vec4 _Params2; // height, where the inside of a segment starts and ends, gap
uniform vec4 _Params3; // the segments below the shields, and below the armour
uniform vec4 _ColorA;  // life, light and dark
uniform vec4 _ColorB;
uniform vec4 _ColorC;  // armour
uniform vec4 _ColorD;
uniform vec4 _ColorE;  // shields
uniform vec4 _ColorF;

const vec4 JUST_LOST = vec4(1.0, 0.96, 0.82, 1.0);

void main() {
    vec2 size = BarSize();
    vec2 pixel = BarPixel();
    float pitch = size.x / max(_Params.x, 0.01);
    float segment = floor((pixel.x + 0.5) / pitch);
    float x = pixel.x - round(segment * pitch);
    float width = round((segment + 1.0) * pitch) - round(segment * pitch) - _Params2.w;
    bool end = x < 1.0 || x >= width - 1.0;
    bool edge = pixel.y < 1.0 || pixel.y >= size.y - 1.0;
    if (x >= width || (end && edge)) discard;

    float reached = segment + (x - 1.0) / (width - 2.0);
    if (end || edge) {
        outColor = INK;
    } else if (reached * 100.0 >= _Params.y) {
        outColor = reached * 100.0 < _Params.z ? JUST_LOST : EMPTY;
    } else if (reached >= _Params3.x) {
        outColor = Bevelled(_ColorE, _ColorF, pixel.y, size.y);
    } else if (reached >= _Params3.y) {
        outColor = Bevelled(_ColorC, _ColorD, pixel.y, size.y);
    } else {
        outColor = Bevelled(_ColorA, _ColorB, pixel.y, size.y);
    }
    outColor *= vColor;
}
