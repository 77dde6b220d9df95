// Every model goes through this, whatever its material. Models with bones arrive already posed, in world space.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor; // alpha: glow
layout(location = 2) in vec2 aSurface;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aExtra; // bone, pattern, motion, motion weight: each 0 to 255

uniform mat4 uToClip;
uniform mat3 uNormalToView;
uniform vec3 uBoundsMin;
uniform vec3 uBoundsSize;
uniform float uTime;

flat out vec4 vPaint;
flat out vec4 vFacing;
out vec4 vColor;
out vec2 vSurface;
out vec2 vUv;
out vec3 vLocal;

// A rounded triangle wave in [-1, 1] with period 1: far cheaper than sin on a software renderer.
vec3 Swing(vec3 phase) {
    vec3 t = abs(fract(phase) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

vec3 Motion() {
    vec3 kind = vec3(equal(aExtra.zzz, vec3(1.0, 2.0, 3.0))); // sway, flame, wave
    float time = floor(uTime * 8.0) / 8.0;
    float place = dot(aPosition, kind.x * vec3(0.11, 0.05, 0.07) + kind.y * vec3(2.3, 1.1, 3.1) + kind.z * vec3(0.19, 0.0, 0.27));
    vec3 swing = Swing(place + time * dot(kind, vec3(0.35, 2.3, 0.3)) * vec3(1.0, 1.37, 0.71));
    vec3 reach = kind.x * vec3(1.0, 0.0, 0.3) + kind.y * vec3(0.6, 1.0, 0.6) + kind.z * vec3(0.0, 1.0, 0.0);
    return swing * reach * (aExtra.w / 255.0);
}

void Relay(); // added by the engine, for the fragment shader's `relayed` uniforms

void main() {
    Relay();
    gl_Position = uToClip * vec4(aPosition + Motion(), 1.0);
    vPaint = aColor;
    vFacing = vec4(normalize(uNormalToView * aNormal), aExtra.y / 255.0);
    vColor = vec4(aColor.rgb, 1.0);
    vSurface = aSurface;
    vLocal = aPosition;
    vUv = ((aPosition - uBoundsMin) / uBoundsSize).xy;
}
