// Turns the surfaces that the opaque models wrote into the picture: patterns, stepped light, fog and outlines.
// It runs once for each pixel, however many triangles cover it. Everything is in the camera's space.
#include "lib/surfaces"

uniform sampler2D uPaint;
uniform sampler2D uSurface;
uniform sampler2D uLights;
uniform sampler2D uPatterns;
uniform sampler2DShadow uStillShadows;
uniform sampler2DShadow uMovingShadows;

relayed vec2 uPictureSize;
relayed mat4 uViewToShadow;
relayed float uShadowOffset;
relayed vec3 uToSun;
relayed vec3 uSun;
relayed vec3 uAmbient;
relayed vec3 uFigureLight;
relayed vec4 uFog;      // alpha: the most it covers
relayed vec4 uFogPlane; // 0 where it starts, 1 where it is thickest
relayed vec3 uOutline;

vec2 texel;

vec2 Beside(float x, float y) {
    return vUv + vec2(x, y) * texel;
}

vec2 SurfaceAt(vec2 at) {
    vec4 bytes = Read(uSurface, at) * 255.0;
    return bytes.xy + (bytes.zw + 0.5) / 256.0;
}

vec2 Cell(vec2 place, vec4 cells) {
    vec2 cell = place * cells.xy;
    return vec2(cell.x + floor(cell.y) * cells.z, cell.y);
}

// The rows of uPatterns are laid out by patterns.cpp.
float PatternTone(int pattern) {
    vec4 cells = texelFetch(uPatterns, ivec2(0, pattern), 0);
    vec4 scales = texelFetch(uPatterns, ivec2(1, pattern), 0);
    vec4 blots = texelFetch(uPatterns, ivec2(2, pattern), 0);
    vec4 specks = texelFetch(uPatterns, ivec2(3, pattern), 0);
    vec2 flow = texelFetch(uPatterns, ivec2(4, pattern), 0).xy * (floor(uTime * 8.0) / 8.0);

    vec2 place = SurfaceAt(vUv) - SURFACE_ORIGIN;
    vec2 inCell = Cell(place, cells);
    vec2 cell = floor(inCell);
    float chance = Hash(cell) * step(0.001, cells.x + cells.y);
    float tone = 1.0 + scales.x * (floor(chance * 3.0) - 1.0);
    if (fract(inCell.y) > 0.68) tone *= scales.y;

    float blot = Noise((place - flow) * scales.zw + chance * 32.0);
    tone *= blot < blots.x ? blots.y : blot > 1.0 - blots.z ? blots.w : 1.0;

    vec2 speck = (place + flow) * specks.xy;
    float roll = Hash(floor(vec2(speck.x + floor(speck.y) * 0.37, speck.y)));
    tone *= roll < specks.z ? specks.w : roll > 1.0 - specks.z * 0.6 ? 1.0 + (1.0 - specks.w) * 0.6 : 1.0;

    // Comparing with the neighbours makes joints exactly one pixel wide at any slant.
    vec2 left = floor(Cell(SurfaceAt(Beside(-1.0, 0.0)) - SURFACE_ORIGIN, cells));
    vec2 below = floor(Cell(SurfaceAt(Beside(0.0, -1.0)) - SURFACE_ORIGIN, cells));
    return cell != left || cell != below ? cells.w : tone;
}

float Sunlight(vec3 position, vec3 normal) {
    float facing = dot(normal, uToSun);
    float level = facing > 0.56 ? 1.0 : facing > 0.3 ? 0.62 : facing > 0.06 ? 0.25 : 0.0;
    vec3 point = (uViewToShadow * vec4(position + (normal + uToSun * 0.5) * uShadowOffset, 1.0)).xyz;
    float open = min(textureLod(uStillShadows, point, 0.0), textureLod(uMovingShadows, point, 0.0));
    bool mapped = all(lessThan(abs(point - 0.5), vec3(0.5)));
    return mapped && open < 0.5 ? 0.0 : level;
}

float FogAt(vec3 position) {
    return Steps(clamp(dot(uFogPlane, vec4(position, 1.0)), 0.0, 1.0), 12.0) * uFog.a;
}

// The outline lies just outside the nearer shape, so that thin blades keep their width.
float Outline(float depth, float ownStrength, vec3 position) {
    vec4 around = vec4(Read(uDepth, Beside(-1.0, 0.0)).r, Read(uDepth, Beside(1.0, 0.0)).r,
                       Read(uDepth, Beside(0.0, -1.0)).r, Read(uDepth, Beside(0.0, 1.0)).r);
    vec4 nearer = (depth - around) * uViewSize.z;
    // A slope is as much farther on one side as it is nearer on the other, and draws no line.
    vec4 jumps = nearer - clamp(-nearer.yxwz, 0.0, 1.0) * step(FIGURE_OUTLINE, 1.0 - ownStrength);
    float jump = max(max(jumps.x, jumps.y), max(jumps.z, jumps.w));
    vec2 from = jump == jumps.x ? Beside(-1.0, 0.0) : jump == jumps.y ? Beside(1.0, 0.0) : jump == jumps.z ? Beside(0.0, -1.0) : Beside(0.0, 1.0);
    float strength = Read(uFacing, from).a;
    bool figure = strength > FIGURE_OUTLINE;
    bool within = figure && ownStrength > FIGURE_OUTLINE;
    float least = within ? 0.22 : figure ? 0.015 : 0.3;
    return jump > least ? strength * (within ? 0.7 : 1.0) * (1.0 - FogAt(position - vec3(0.0, 0.0, jump))) : 0.0;
}

void main() {
    texel = 1.0 / uPictureSize;
    float depth = Read(uDepth, vUv).r;
    vec4 paint = Read(uPaint, vUv);
    vec4 facing = Read(uFacing, vUv);
    vec3 position = PositionAt(vUv, depth);
    vec3 normal = NormalOf(facing);

    // Dark tones lean to blue and light ones to yellow, as a painter would mix them.
    vec3 color = paint.rgb * (1.0 + (PatternTone(int(facing.z * 255.0 + 0.5)) - 1.0) * vec3(1.08, 1.0, 0.78));
    float sunlight = Sunlight(position, normal);
    vec3 light = uAmbient + uSun * sunlight + Read(uLights, vUv).rgb * BRIGHTEST_LIGHT;
    // Figures get what the sun does not give them, so they stay readable under a weak one.
    if (facing.a > FIGURE_OUTLINE) light += uFigureLight * (1.0 - sunlight * min(uSun.g * uSun.g * 2.6, 0.8));
    color *= mix(light, vec3(1.0), paint.a);
    color = mix(min(color, 1.0), uFog.rgb, FogAt(position) * (1.0 - paint.a * 0.6));

    vec4 lit = depth < 1.0 ? vec4(color, 1.0) : vec4(0.0);
    outColor = mix(lit, vec4(uOutline, 1.0), Outline(depth, facing.a, position));
}
