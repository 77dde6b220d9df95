// A banded sky with stars, a sun or moon, streaks of cloud, two mountain ridges and a line of forest.
// Heights are fractions of the picture, from the bottom.
#include "lib/blended"

relayed vec2 uScroll; // the camera's position in pixels
relayed vec2 uPictureSize;
relayed vec4 _Top;
relayed vec4 _Middle;
relayed vec4 _Low;
relayed float _Horizon;
relayed float _Stars;
relayed vec4 _Disc;       // x, y, radius in pixels, how much of it is bitten off
relayed vec4 _DiscColor;
relayed vec4 _CloudColor; // alpha: cover
relayed vec4 _CloudShade;
relayed vec4 _FarColor;   // a ridge with alpha 0 is left out
relayed vec4 _NearColor;
uniform vec4 _ForestColor;
relayed vec4 _Ridges;     // heights above the horizon: far, near, forest, and of the snow line unless it is 0
relayed float _Banks;     // the height of the clouds on the horizon
uniform vec4 _SeaColor;   // open water below the horizon, unless alpha is 0

// The point on a layer that moves by `parallax` of the camera's movement, in whole pixels.
float Along(float parallax) {
    return floor(gl_FragCoord.x) + floor(uScroll.x * parallax);
}

// Peaks of uneven height. Their left flanks catch the sun, and their feet stand in haze.
vec3 Ridge(vec3 behind, vec4 color, float height, float snowLine, float parallax, float seed) {
    float x = Along(parallax);
    float y = gl_FragCoord.y / uPictureSize.y - _Horizon;
    float place = x / 120.0 + seed;
    float crag = Noise(vec2(x / 13.0, y * 26.0 + seed)) - 0.5;
    float peak = (1.0 - abs(fract(place) * 2.0 - 1.0)) * (0.3 + 0.65 * Hash(vec2(floor(place), seed)));
    float crest = height * (0.42 + peak + (abs(fract(x / 37.0) - 0.5) + abs(fract(x / 23.0) - 0.5) - 0.5) * 0.14);
    bool sunny = fract(place + crag * 0.16 - (crest - y) * 1.1) < 0.5;
    vec3 slope = y > snowLine + crag * 0.045 ? mix(color.rgb, _CloudColor.rgb, sunny ? 0.85 : 0.3) : color.rgb * (sunny ? 1.06 : 0.94);
    slope = mix(slope, mix(color.rgb, _Low.rgb, 0.3), Steps(clamp(1.1 - y / height * 2.0, 0.0, 1.0), 3.0));
    return y < crest ? mix(behind, slope, color.a) : behind;
}

float Puffs(float x) {
    float across = fract(x) * 2.0 - 1.0;
    return sqrt(1.0 - across * across) * (0.4 + 0.6 * Hash(vec2(floor(x), 7.0)));
}

// Heaped clouds that stand on the horizon.
vec3 Banks(vec3 behind) {
    float x = Along(0.03) + floor(uTime * 0.7);
    float y = gl_FragCoord.y - _Horizon * uPictureSize.y;
    float swell = Puffs(x / 173.0) * 0.85 + abs(fract(x / 410.0) * 2.0 - 1.0) * 0.6 - 0.45;
    float top = _Banks * uPictureSize.y * swell + Puffs(x / 41.0) * 12.0 + Puffs(x / 13.0) * 4.0 - 8.0;
    bool shaded = y < top * 0.62 - 9.0 + Puffs(x / 27.0) * 9.0;
    return y < top && _Banks > 0.0 ? mix(behind, shaded ? _CloudShade.rgb : _CloudColor.rgb, 0.7) : behind;
}

vec3 Forest(vec3 behind) {
    float x = Along(0.3) / 11.0;
    float top = _Ridges.z * (0.55 + 0.45 * Hash(vec2(floor(x), 3.0))) - abs(fract(x) - 0.5) * 0.11;
    return gl_FragCoord.y / uPictureSize.y - _Horizon < top ? mix(behind, _ForestColor.rgb, _ForestColor.a) : behind;
}

// It mirrors the low sky in the distance, and glitters below the sun or moon.
vec3 Sea(vec2 pixel) {
    float below = _Horizon * uPictureSize.y - pixel.y;
    float near = sqrt(below / uPictureSize.y);
    float x = Along(near * 0.6) / (4.0 + near * 34.0);
    float row = floor(below / (below < 50.0 ? 1.0 : 2.0));
    float swell = Noise(vec2(x + sin(uTime * 0.7 + row * 1.9) * 0.35, row * 0.83));
    vec3 color = mix(mix(_Low.rgb, _SeaColor.rgb, 0.6), _SeaColor.rgb, Steps(min(near * 2.4 + (swell - 0.5) * 0.3, 1.0), 5.0));
    color *= swell < 0.24 ? 0.9 : swell > 0.8 ? 1.13 : 1.0;
    float aside = abs(pixel.x + 0.5 - _Disc.x * uPictureSize.x) / max(_Disc.z * (1.2 + near * 7.0), 0.001);
    return swell > 0.5 + aside * 0.45 + near * 0.25 ? mix(color, _DiscColor.rgb, 0.75) : color;
}

void main() {
    vec2 pixel = floor(gl_FragCoord.xy);
    if (_SeaColor.a > 0.0 && pixel.y < _Horizon * uPictureSize.y) {
        outColor = vec4(Sea(pixel), 1.0);
        return;
    }
    float up = clamp((pixel.y / uPictureSize.y - _Horizon) / (1.0 - _Horizon), 0.0, 1.0);
    float band = Steps(up + (mod(pixel.x + pixel.y, 2.0) - 0.5) * 0.014, 11.0);
    vec3 color = band < 0.5 ? mix(_Low.rgb, _Middle.rgb, band * 2.0) : mix(_Middle.rgb, _Top.rgb, band * 2.0 - 1.0);

    float star = Hash(pixel);
    if (star < _Stars * 0.008 * up) color += 0.3 + 0.4 * abs(fract(star * 9173.0 + uTime * 0.3) * 2.0 - 1.0);

    vec2 fromDisc = pixel - floor(_Disc.xy * uPictureSize);
    float away = length(fromDisc) / max(_Disc.z, 0.001);
    bool bitten = _Disc.w > 0.0 && length(fromDisc - vec2(2.0 - _Disc.w * 2.0, 0.3) * _Disc.z) < _Disc.z;
    color = mix(color, _DiscColor.rgb, away < 1.0 && !bitten ? 1.0 : Steps(max(1.0 - away / 3.0, 0.0), 3.0) * 0.22);

    vec2 cloudPlace = vec2((Along(0.04) + floor(uTime * 1.5)) / 95.0, pixel.y / 7.0);
    float cloud = Noise(cloudPlace) - (1.0 - _CloudColor.a * smoothstep(0.1, 0.45, up));
    if (cloud > 0.0) color = mix(color, Noise(cloudPlace - vec2(0.0, 0.25)) > cloud + 1.0 - _CloudColor.a ? _CloudShade.rgb : _CloudColor.rgb, 0.75);

    color = Ridge(Banks(color), _FarColor, _Ridges.x, _Ridges.w > 0.0 ? _Ridges.w : 1.0, 0.08, 3.2);
    color = Ridge(color, _NearColor, _Ridges.y, 1.0, 0.16, 8.63);
    outColor = vec4(Forest(color), 1.0);
}
