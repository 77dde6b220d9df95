uniform sampler2D uNoise;

// Blobs about one unit across, spread evenly over [0, 1].
float Noise(vec2 point) {
    return textureLod(uNoise, point / 32.0, 0.0).r;
}

// A fixed value in [0, 1) for each whole-numbered point.
float Hash(vec2 point) {
    uvec2 cell = uvec2(ivec2(point));
    uint bits = cell.x * 0x9e3779b1u + cell.y * 0x85ebca77u;
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    bits = (bits ^ (bits >> 13)) * 0x297a2d39u;
    return float(int(bits >> 16)) / 65536.0;
}

// Rounds to a few hard steps, as all the game's gradients are.
float Steps(float value, float count) {
    return floor(value * count + 0.5) / count;
}
