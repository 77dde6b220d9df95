// Adds one point light, over the square that it can reach.
#include "lib/surfaces"

relayed vec2 uPictureSize;
relayed vec4 uPlace; // w: 1 / range
relayed vec3 uColor;

void main() {
    vec2 at = gl_FragCoord.xy / uPictureSize;
    vec3 toLight = uPlace.xyz - PositionAt(at, Read(uDepth, at).r);
    float away = length(toLight) + 0.001;
    float facing = min(dot(NormalOf(Read(uFacing, at)), toLight) / away * 0.6 + 0.6, 1.0);
    outColor = vec4(uColor * Steps(max(1.0 - away * uPlace.w, 0.0) * facing, 5.0) / BRIGHTEST_LIGHT, 1.0);
}
