// For opaque models. They only describe their surface; light, patterns and outlines are added afterwards.
#include "lib/noise"

flat in vec4 vPaint;  // the part's colour; alpha is its glow
flat in vec4 vFacing; // xyz: the normal as the camera sees it, -z toward the viewer
in vec2 vSurface;     // units along the face
in vec2 vUv;          // 0 to 1 across the model's bounds in x and y
in vec3 vLocal;       // position in the model; with bones, in the world

uniform float uTime;
uniform float _Outline;

layout(location = 0) out vec4 outPaint;
layout(location = 1) out vec4 outFacing;
layout(location = 2) out vec4 outSurface;

// `glow` 1 shows the colour as it is, whatever the light.
void WriteSurface(vec3 color, float glow) {
    outPaint = vec4(color, glow);
    outFacing = vec4(vFacing.xy * 0.5 + 0.5, vFacing.w, _Outline);
    vec2 place = vSurface + SURFACE_ORIGIN;
    outSurface = vec4(floor(fract(place / 256.0) * 256.0), floor(fract(place) * 256.0)) / 255.0;
}
