// Sprites, particles, lines, the interface, decals and full-screen passes.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;

uniform mat4 uToClip;

flat out vec4 vFacing;
out vec4 vColor;
out vec2 vSurface;
out vec2 vUv;
out vec3 vLocal;

void Relay(); // added by the engine, for the fragment shader's `relayed` uniforms

void main() {
    Relay();
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vFacing = vec4(0.0, 0.0, -1.0, 0.0);
    vColor = aColor;
    vSurface = aUv;
    vUv = aUv;
    vLocal = vec3(aUv * 2.0 - 1.0, 0.0);
}
