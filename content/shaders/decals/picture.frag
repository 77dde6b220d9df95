#include "lib/decal"

uniform sampler2D _Picture;
uniform vec4 _Color;

void main() {
    outColor = texture(_Picture, DecalPoint().xy * 0.5 + 0.5) * _Color;
}
