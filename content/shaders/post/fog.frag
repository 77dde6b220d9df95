// Hazes a background by its distance from the camera; the sky is left alone.
#include "lib/blended"

uniform sampler2D uDepth;
uniform mat4 uPixelToView;
uniform vec4 _Color;  // alpha: the most it covers
uniform vec4 _Params; // x: where it starts, y: where it is thickest

void main() {
    float depth = texture(uDepth, vUv).r;
    float away = (uPixelToView * vec4(0.0, 0.0, depth, 1.0)).z;
    float haze = depth < 1.0 ? Steps(clamp((away - _Params.x) / (_Params.y - _Params.x), 0.0, 1.0), 8.0) : 0.0;
    outColor = vec4(mix(texture(uTexture, vUv).rgb, _Color.rgb, haze * _Color.a), 1.0);
}
