// For everything drawn over the lit picture: see-through models, sprites, particles, lines, the interface, passes.
#include "lib/noise"

flat in vec4 vFacing; // xyz: the normal as the camera sees it, -z toward the viewer
in vec4 vColor;       // the part's, sprite's or particle's colour
in vec2 vSurface;     // on models: units along the face
in vec2 vUv;          // texture position; on models 0 to 1 across the bounds; on lines x runs along and y across
in vec3 vLocal;       // position in the model; on quads -1 to 1

uniform sampler2D uTexture; // the sprite, or the picture that a pass works on; else white
uniform float uTime;

out vec4 outColor;
