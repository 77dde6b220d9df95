// A shock wave on a ball: it bends the picture behind its rim.
#include "lib/blended"

uniform sampler2D uScene;
uniform vec2 uPictureSize;
uniform float _Fade;
uniform vec4 _Color;

void main() {
    vec2 centred = vUv * 2.0 - 1.0;
    float wave = max(1.0 - abs(length(centred) - 0.8) * 5.0, 0.0) * _Fade;
    vec3 behind = texture(uScene, (gl_FragCoord.xy - centred * wave * 7.0) / uPictureSize).rgb;
    outColor = vec4(behind + _Color.rgb * _Color.a * Steps(wave, 3.0), step(0.01, wave));
}
