#include "lib/screen"

uniform float _Warp; // how far the tube bulges

void main() {
    vec2 centred = vUv * 2.0 - 1.0;
    centred *= 1.0 + centred.yx * centred.yx * _Warp;
    vec2 uv = centred * 0.5 + 0.5;
    vec2 edge = clamp((1.0 - abs(centred)) * uPictureSize * 0.5 + step(_Warp, 0.0), 0.0, 1.0);
    float vignette = 1.0 - dot(centred, centred) * _Warp * 3.0;
    outColor = vec4(Scanlines(Sharp(uv), uv) * edge.x * edge.y * vignette * _Fade, 1.0);
}
