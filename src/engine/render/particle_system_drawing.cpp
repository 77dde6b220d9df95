/*
 * Draws living particles as quads that face the view and measure a whole number of pixels. Submit
 * skips a system out of sight, then SubmitParticle works out each particle's size, tint, picture
 * and corners. Discs, rings and stars get their outline from small masks, made once per shape and
 * pixel size and shared by all systems.
 */
#include "engine/render/particle_system.h"
#include "engine/render/passes/render_queue.h"

namespace {

/// How far back a streak reaches, in seconds of its flight.
constexpr float STREAK_SECONDS = 0.04f;

// With three choices, 0.5 gives index 1. The clamp keeps a fraction of 1 in range, but `choices`
// must not be empty, since its size less one would wrap round.
template <class T>
const T& Pick(const std::vector<T>& choices, float fraction) {
    return choices[std::min(static_cast<size_t>(fraction * static_cast<float>(choices.size())),
                            choices.size() - 1)];
}

bool Covers(ParticleShape shape, Vec2 offset, float radius) {
    const float away = Length(offset);
    // Tiny discs are rounder with their corners cut a little early.
    if (away > std::max(radius - 0.15f, 0.75f)) return false;
    // At radius 8 the ring runs from 5.85 to 7.85, two pixels thick.
    if (shape == ParticleShape::Ring) return away > radius - 1.15f - radius / 8;
    // Two arms along the axes that taper outward: at radius 8 they reach 1.5 to each side at the
    // centre and 0.5 at the tips.
    if (shape == ParticleShape::Star)
        return std::min(std::abs(offset.x), std::abs(offset.y)) <= 0.5f + (radius - away) / 8;
    return true;
}

/// One mask for each size in pixels, since a scaled one would be lopsided.
const Texture* MaskOf(ParticleShape shape, int pixels) {
    constexpr int LARGEST = 48;
    static std::map<std::pair<ParticleShape, int>, std::unique_ptr<Texture>> masks;
    // Null means a plain filled quad; at two pixels or fewer no outline would show.
    if (shape == ParticleShape::Square || shape == ParticleShape::Streak || pixels <= 2) return nullptr;
    // Larger particles share the mask of 48 pixels, stretched.
    pixels = std::min(pixels, LARGEST);
    std::unique_ptr<Texture>& mask = masks[{shape, pixels}];
    if (mask) return mask.get();
    Bitmap bitmap(pixels, pixels);
    const float radius = static_cast<float>(pixels) / 2;
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x)
            if (Covers(shape, Vec2(x, y) + 0.5f - radius, radius))
                bitmap.At(x, y) = Pixel::From(Colors::White);
    mask = std::make_unique<Texture>(std::move(bitmap));
    return mask.get();
}

}  // namespace

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return {Object().Position(), Object().Position()};
    Bounds bounds{particles[0].position, particles[0].position};
    for (const Particle& particle : particles) bounds.Encapsulate(particle.position);
    // The box so far holds only the centres, so it grows to make room for the quads round them.
    bounds = Bounds::Around(bounds.Center(), bounds.Size() + 2 * Size.y);
    return WorldSpace ? bounds : bounds.Transformed(Object().WorldMatrix());
}

void ParticleSystem::Submit(RenderQueue& queue) const {
    if (particles.empty() || !queue.view.Sees(WorldBounds())) return;
    queue.BeginQuads(Object().Position(), SortingOrder);
    for (const Particle& particle : particles) SubmitParticle(queue, particle);
}

void ParticleSystem::SubmitParticle(RenderQueue& queue, const Particle& particle) const {
    const View& view = queue.view;
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * (SizeOverLife.keys.empty() ? 1 : SizeOverLife.Evaluate(life));
    const Vec3 centre = WorldSpace ? particle.position : Object().TransformPoint(particle.position);
    if (size <= 0 || !view.Sees(Bounds::Around(centre, Vec3(size)))) return;

    const float choice = PickOne ? particle.chance : life;
    const Color tint =
        (Tints.empty() ? Colors::White : Pick(Tints, choice)) * (Lit ? queue.FlatLight() : Colors::White);
    const Sprite* sprite = Sprites.empty() ? nullptr : Pick(Sprites, choice).Get();
    // At least one pixel, so tiny particles don't vanish. A star's size is made odd, 8 becoming 9,
    // to give its arms a middle row and column.
    const int pixels =
        std::max(RoundToInt(size / view.pixelSize), 1) | (Shape == ParticleShape::Star && !sprite ? 1 : 0);
    const float width = static_cast<float>(pixels) * view.pixelSize;
    Vec3 right = view.rotation * Axis::Right * width;
    Vec3 up = view.rotation * Axis::Up * (sprite ? width * sprite->Size().y / sprite->Size().x : width);

    const Vec3 velocity = WorldSpace ? particle.velocity : Object().TransformDirection(particle.velocity);
    // Zero when the particle rests or flies straight along the view; a streak is then drawn as an
    // upright square.
    const Vec3 across = Normalized(glm::cross(view.rotation * Axis::Forward, velocity));
    if (Shape == ParticleShape::Streak && across != Vec3(0)) {
        // At speed 5 a streak is 0.2 longer than it is wide.
        right = Normalized(velocity) * width + velocity * STREAK_SECONDS;
        up = across * width;
    }
    Vec3 corner = centre - (right + up) / 2.f;
    // Moves the whole quad by one offset, so its size in pixels stays as rounded above.
    corner += view.SnapOffset(corner);
    queue.AddQuad({corner, corner + up, corner + up + right, corner + right}, tint,
                  sprite ? sprite->texture.get() : MaskOf(Shape, pixels), GetMaterial());
}
