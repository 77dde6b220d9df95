#include "lib/surface"

void main() {
    WriteSurface(vPaint.rgb, vPaint.a);
}
