#include "lib/screen"

void main() {
    outColor = vec4(Sharp(vUv) * _Fade, 1.0);
}
