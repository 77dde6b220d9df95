// For interface bars, which are drawn pixel by pixel whatever their size.
#include "lib/blended"

const vec4 INK = vec4(0.09, 0.067, 0.122, 1.0);
const vec4 EMPTY = vec4(0.2, 0.157, 0.267, 0.9);

uniform float _Leftwards; // 1 for a bar that fills from its right end

vec2 BarSize() {
    return round(1.0 / vec2(abs(dFdx(vUv.x)), abs(dFdy(vUv.y))));
}

// Counted from the bottom of the end at which the bar starts.
vec2 BarPixel() {
    return floor(vec2(mix(vUv.x, 1.0 - vUv.x, _Leftwards), vUv.y) * BarSize());
}

// A gleam on the top row of the inside, a shadow on the bottom ones.
vec4 Bevelled(vec4 light, vec4 dark, float row, float height) {
    if (row >= height - 2.0) return mix(light, vec4(1.0), 0.45);
    return row < floor(height * 0.4) ? dark : light;
}
