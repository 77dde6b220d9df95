// For the pass that puts the picture on the screen. The engine places the picture by _Scale.
#include "lib/blended"

relayed float _Fade;
relayed vec2 uPictureSize;
relayed vec2 uMagnification; // screen pixels to one of the picture

// Pixels stay square and even at any size: only a screen pixel that straddles two of them is blended.
vec3 Sharp(vec2 uv) {
    vec2 texel = uv * uPictureSize;
    vec2 seam = floor(texel + 0.5);
    return textureLod(uTexture, (seam + clamp((texel - seam) * uMagnification, -0.5, 0.5)) / uPictureSize, 0.0).rgb;
}
