// Fighters and what they carry: wounds, status looks, glowing parts and dissolving.
#include "lib/surface"

uniform vec4 _Color;
uniform float _BloodThreshold;   // 1 unhurt, 0 covered in blood
uniform vec4 _AdditiveHighlight; // the level's own light on figures
uniform vec4 _HighlightVector;   // the way that light shines; zero for all round
uniform vec4 _DissolveParams;    // y: -1 whole, 1.5 gone
uniform vec4 _DissolveColor;
uniform float _EmissiveMult;     // brightness of the glowing parts
uniform vec4 _EmissiveMul;       // alpha: how far the figure takes on this glow
uniform vec4 _EmissionColor;     // added to the colour
uniform vec4 _FXParams;          // status look: blot size, rising speed, cover, strength
uniform vec4 _FXParams2;         // w: strength of the rim
uniform vec4 _FXColorA;          // blots
uniform vec4 _FXColorB;          // rim
uniform mat4 uView;

const vec3 BLOOD = vec3(0.5, 0.05, 0.09);

void main() {
    float blot = Noise(vSurface * 5.0 + vPaint.rg * 32.0);
    float left = blot - (_DissolveParams.y + 1.0) / 2.0 + 0.15;
    if (left < 0.0) discard;

    vec3 color = vPaint.rgb * _Color.rgb * mix(1.0, _EmissiveMult, vPaint.a) + _EmissionColor.rgb;
    float glow = max(vPaint.a, max(_EmissionColor.r, max(_EmissionColor.g, _EmissionColor.b)));
    if (blot < (0.8 - _BloodThreshold) * 0.4) color = mix(color, BLOOD, 0.8);

    vec3 shine = mat3(uView) * _HighlightVector.xyz;
    color += _AdditiveHighlight.rgb * (dot(shine, shine) == 0.0 ? 0.5 : step(0.3, -dot(shine, vFacing.xyz)));

    float rim = step(-0.62, vFacing.z);
    float rising = Noise((vSurface - vec2(0.0, floor(uTime * 8.0) / 8.0 * _FXParams.y)) / max(_FXParams.x, 0.01));
    vec3 cover = vec3(step(rising, _FXParams.z) * _FXParams.w, rim * _FXParams2.w, _EmissiveMul.a * (0.3 + 0.5 * rim));
    cover = clamp(cover, 0.0, 1.0);
    color = mix(mix(mix(color, _FXColorA.rgb, cover.x), _FXColorB.rgb, cover.y), _EmissiveMul.rgb, cover.z);
    glow = max(glow, max(cover.x, max(cover.y, cover.z)));

    if (left < 0.14) WriteSurface(_DissolveColor.rgb, 1.0);
    else WriteSurface(color, glow);
}
