// Rounds off stair steps: a pixel's corner takes the colour of the two neighbours that meet there, if they agree.
#include "lib/screen"

vec3 At(vec2 texel) {
    return texelFetch(uTexture, ivec2(clamp(texel, vec2(0.0), uPictureSize - 1.0)), 0).rgb;
}

bool Alike(vec3 a, vec3 b) {
    return dot(abs(a - b), vec3(0.3, 0.5, 0.2)) < 0.05;
}

void main() {
    vec2 texel = vUv * uPictureSize;
    vec2 offset = fract(texel) - 0.5;
    vec2 toward = step(0.0, offset) * 2.0 - 1.0;
    vec3 beside = At(texel + vec2(toward.x, 0.0));
    vec3 above = At(texel + vec2(0.0, toward.y));
    bool corner = Alike(beside, above) && !Alike(beside, At(texel - vec2(0.0, toward.y))) &&
                  !Alike(above, At(texel - vec2(toward.x, 0.0)));
    float cut = corner ? smoothstep(0.3, 0.7, abs(offset.x) + abs(offset.y)) : 0.0;
    outColor = vec4(mix(At(texel), (beside + above) * 0.5, cut) * _Fade, 1.0);
}
