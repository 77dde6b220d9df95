// Waves running up a beach, on a sheet whose z = 0 is the waterline. Seaward it frays out into the sky's sea.
// Everything repeats every 20 units, so that sheets join.
#include "lib/surface"

uniform vec4 _Color; // foam

void main() {
    float time = floor(uTime * 8.0) / 8.0;
    float along = vLocal.x * 6.2832 / 20.0;
    float lace = Noise(vec2(vLocal.x * 3.2, vLocal.z * 3.5 + time * 0.5));
    float streak = Noise(vec2(vLocal.x * 1.6, vLocal.z * 4.0));
    float seaward = vLocal.z + sin(along * 2.0) * 0.35 + sin(along * 5.0 + 1.0) * 0.2;
    float depth = seaward + sin(time * 0.9 + along) * 0.6 + lace * 0.2;

    float roller = fract(seaward / 2.4 + time * 0.143 + streak * 0.08);
    bool crest = seaward > 1.0 && roller < 0.17 * lace + 0.09 - seaward * 0.028;
    bool foam = crest || depth < 0.35 || (depth < 1.3 && abs(lace - 0.5) < 0.16 - depth * 0.1);
    if (depth < 0.0 || (!foam && seaward > 2.3 + streak * 1.9)) discard;

    vec3 water = vPaint.rgb * (depth < 1.1 ? vec3(1.6, 1.25, 1.05) : seaward < 1.7 + streak * 0.7 ? vec3(1.0) : vec3(0.8, 0.82, 0.95));
    WriteSurface(foam ? _Color.rgb : water, foam ? 0.2 : 0.0);
}
