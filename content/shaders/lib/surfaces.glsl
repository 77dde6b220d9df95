// For the passes that read what the opaque models wrote. Everything is in the camera's space.
#include "lib/blended"

uniform sampler2D uFacing;
uniform sampler2D uDepth;
relayed vec3 uViewCorner;
relayed vec3 uViewSize;

// Point lights are summed in a texture of bytes, whose white stands for this much.
const float BRIGHTEST_LIGHT = 2.0;

// A software renderer does this in half the time of a texelFetch.
vec4 Read(sampler2D image, vec2 at) {
    return textureLod(image, at, 0.0);
}

vec3 PositionAt(vec2 at, float depth) {
    return uViewCorner + vec3(at, depth) * uViewSize;
}

vec3 NormalOf(vec4 facing) {
    vec2 slant = facing.xy * 2.0 - 1.0;
    return vec3(slant, -sqrt(max(1.0 - dot(slant, slant), 0.0)));
}
