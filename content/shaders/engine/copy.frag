#include "lib/blended"

void main() {
    outColor = texture(uTexture, vUv);
}
