// Facets between two colours, lit from within. It can grow into view from the foot up, or be eaten away.
#include "lib/surface"

uniform vec4 _ColorA; // deep facets
uniform vec4 _ColorB; // bright facets
uniform float _Intensity;     // 1 at rest, about 8 for a white flash
uniform vec4 _DissolveParams; // x: 0.3 hidden, 9 whole
uniform float _Cutoff;        // 0 whole, 1 gone

void main() {
    float blot = Noise(vSurface * 3.0);
    float shown = min((_DissolveParams.x - 0.3) / 8.7, 1.0 - _Cutoff);
    float left = shown * 1.1 - (vUv.y * 0.7 + blot * 0.3) - 0.01;
    if (left < 0.0) discard;

    float facet = dot(vFacing.xyz, vec3(-0.6, 0.55, -0.58)) * 0.6 + 0.2 + vUv.y * 0.25 + (blot - 0.5) * 0.15;
    float gleam = step(fract(vUv.y * 0.5 + vUv.x * 0.2 - floor(uTime * 8.0) / 24.0), 0.04);
    vec3 color = mix(_ColorA.rgb, _ColorB.rgb, Steps(clamp(facet, 0.0, 1.0), 4.0)) + gleam * 0.2;
    color = color * min(0.4 + _Intensity * 0.6, 1.0) + max(_Intensity - 1.0, 0.0) * 0.09;
    WriteSurface(left < 0.06 ? vec3(1.0) : color, clamp(_Intensity, 0.0, 0.9));
}
