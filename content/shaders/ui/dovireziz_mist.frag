// A slow violet mist in a few hard steps, for behind the Dov'Ireziz skills.
#include "lib/bar"

uniform vec4 _Params;  // the direction it drifts from, and to
uniform vec4 _Params2; // how far between them, and the time
uniform vec4 _ColorA;  // thin and thick
uniform vec4 _ColorB;

void main() {
    vec2 pixel = BarPixel();
    vec2 drift = mix(_Params.xy, _Params.zw, smoothstep(0.0, 1.0, _Params2.x));
    vec2 p = pixel * 0.045 + drift * 0.15;
    float time = _Params2.y * 0.3;
    float thickness = 0.5 + 0.25 * (sin(p.x + 1.7 * sin(p.y + time)) + sin(1.3 * p.y - time + 1.4 * sin(0.8 * p.x)));
    float dither = mod(pixel.x + pixel.y, 2.0) * 0.3;
    outColor = mix(_ColorA, _ColorB, floor(thickness * 4.0 + dither) / 4.0) * vColor;
}
