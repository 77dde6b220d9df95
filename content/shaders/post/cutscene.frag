// The storybook look: a warm wash and darkened corners.
#include "lib/blended"

uniform vec4 _Color; // alpha: strength of the wash
uniform float _Fade;

void main() {
    vec3 color = texture(uTexture, vUv).rgb;
    color = mix(color, dot(color, vec3(0.3, 0.55, 0.15)) * _Color.rgb * 1.2, _Color.a);
    vec2 centred = vUv * 2.0 - 1.0;
    float dither = mod(floor(gl_FragCoord.x) + floor(gl_FragCoord.y), 2.0) * 0.04;
    outColor = vec4(color * (1.0 - Steps(max(dot(centred, centred) - 0.7 + dither, 0.0), 5.0) * 0.4) * _Fade, 1.0);
}
