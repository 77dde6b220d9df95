#include "lib/screen"

relayed float _Warp; // how far the tube bulges

// The lines follow whole rows of the screen: tied to the picture they would beat against them.
float Scanline() {
    float period = max(floor(uMagnification.y + 0.5), 2.0);
    return mod(gl_FragCoord.y, period) < max(floor(period / 3.0), 1.0) ? 0.72 : 1.1;
}

void main() {
    vec2 centred = vUv * 2.0 - 1.0;
    centred *= 1.0 + centred.yx * centred.yx * _Warp;
    vec2 uv = centred * 0.5 + 0.5;
    vec2 edge = clamp((1.0 - abs(centred)) * uPictureSize * 0.5 + step(_Warp, 0.0), 0.0, 1.0);
    float vignette = 1.0 - dot(centred, centred) * _Warp * 3.0;
    outColor = vec4(Sharp(uv) * Scanline() * edge.x * edge.y * vignette * _Fade, 1.0);
}
