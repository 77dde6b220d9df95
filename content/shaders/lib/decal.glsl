// For projectors: the result is painted onto the scenery before it is lit.
#include "lib/blended"

uniform sampler2D uDepth;
uniform sampler2D uFacing;
uniform mat4 uPixelToProjector;

// The point being painted, each axis -1 to 1 across the projector's volume. Figures are left clean.
vec3 DecalPoint() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 point = uPixelToProjector * vec4(gl_FragCoord.xy, texelFetch(uDepth, pixel, 0).r, 1.0);
    if (any(greaterThan(abs(point.xyz), point.www)) || texelFetch(uFacing, pixel, 0).a > FIGURE_OUTLINE) discard;
    return point.xyz / point.w;
}
