/*
 * Runs the life of particles: a late frame warms up if due, then ages and moves the living,
 * removes the expired and emits new ones. Begin merely sets flags, which Advance and RunEmission
 * act on later. All random values come from one noise sequence per system, so the order of the
 * draws decides how an effect looks.
 */
#include "engine/render/particle_system.h"

#include "engine/base/phase.h"

namespace {

/// Makes each system's randomness its own, and the same in every run.
uint32_t systemsStarted = 0;

const PhaseHook resetHook(Phase::Reset, [] { systemsStarted = 0; });

std::vector<Ref<ParticleSystem>> FamilyOf(const ParticleSystem& system) {
    return system.Object().GetComponentsInChildren<ParticleSystem>();
}

}  // namespace

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& type) {
    type.Inherits<Renderer>();
    type.Fields(MEMBER(PlayOnEnable), MEMBER(Looping), MEMBER(Duration), MEMBER(Prewarm),
                MEMBER(DestroyWhenDone), MEMBER(Emitting), MEMBER(Rate), MEMBER(Burst), MEMBER(MaxParticles));
    type.Fields(MEMBER(Area), MEMBER(Radius), MEMBER(Direction), MEMBER(Spread), MEMBER(Speed),
                MEMBER(Lifetime), MEMBER(WorldSpace), MEMBER(Gravity), MEMBER(Drag), MEMBER(Wind),
                MEMBER(Wander));
    type.Fields(MEMBER(Size), MEMBER(SizeOverLife), MEMBER(Tints), MEMBER(PickOne), MEMBER(Shape),
                MEMBER(Sprites), MEMBER(Lit));
}
REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
    // A looping system that is already playing keeps its round; a one-shot starts over with a new
    // burst, beside the particles still living.
    for (const Ref<ParticleSystem>& system : FamilyOf(*this))
        if (!system->playing || !system->Looping) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : FamilyOf(*this)) system->playing = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : FamilyOf(*this)) system->particles.clear();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Each enabling takes the next seed, so a system that is switched off and on does not repeat
    // itself.
    noise = NoiseSequence(++systemsStarted);
    if (PlayOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    playing = false;
    particles.clear();
}

// Nothing is emitted before the late frame, by when whoever made the object has put it in its place.
void ParticleSystem::Begin() {
    playing = hasPlayed = burstDue = true;
    warmUpDue = Prewarm;
    roundTime = 0;
}

void ParticleSystem::OnLateFrame() {
    constexpr float WARM_UP_STEP = 0.1f;
    // Covers the longest lifetime, so that particles of every age are present: a Lifetime.y of 1
    // takes 10 steps. The exchange makes it happen once per Begin.
    if (std::exchange(warmUpDue, false))
        for (int i = CeilToInt(Lifetime.y / WARM_UP_STEP); i > 0; --i) Advance(WARM_UP_STEP);
    if (Clock::Delta() > 0) Advance(Clock::Delta());
    // Without hasPlayed, a system still waiting for its first Play would destroy its object at
    // once.
    if (!DestroyWhenDone || !hasPlayed || IsAlive()) return;
    if (std::ranges::none_of(FamilyOf(*this),
                             [](const Ref<ParticleSystem>& system) { return system->IsAlive(); }))
        World::Destroy(&Object());
}

void ParticleSystem::Advance(float seconds) {
    // Gravity and wind are given in world space, so for particles kept in the object's space they
    // are turned back by its rotation.
    const Quat toOwnSpace = WorldSpace || particles.empty() ? Quat() : glm::conjugate(Object().Rotation());
    const Vec3 fall = toOwnSpace * Axis::Up * (-Gravity * seconds);
    const Vec3 wind = toOwnSpace * Wind;
    // Stops at zero, or a long step would reverse the flight: Drag 3 over 0.5 s gives -0.5.
    const float kept = std::max(1 - Drag * seconds, 0.f);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + fall;
        // Wind shifts the position but not the velocity, so it neither builds up nor suffers drag.
        particle.position += (particle.velocity + wind) * seconds;
        if (Wander == 0) continue;
        // The offset of 20 sets particles of one burst apart from birth: at age 0 their phases
        // already range from 40 to 80.
        const float phase = (particle.age + 20) * (2 + 2 * particle.chance);
        particle.position += Vec3(std::sin(phase), std::cos(phase * 1.3f) / 2, 0) * (Wander * seconds);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Emitting last leaves newborn particles at age 0 and in their birthplace for this step.
    if (playing) RunEmission(seconds);
}

void ParticleSystem::RunEmission(float seconds) {
    // Carries the fraction over: 2.5 due emits 2 and keeps 0.5, so the next 2.5 emits 3. This also
    // runs while Emitting is off, so no backlog bursts out later.
    owed += Rate * seconds;
    const int steady = FloorToInt(owed);
    owed -= static_cast<float>(steady);
    const int burst = std::exchange(burstDue, false) ? Burst : 0;
    if (Emitting) Emit(steady + burst);

    roundTime += seconds;
    if (roundTime < Duration) return;
    roundTime = 0;
    // A looping system gets its next burst in the following step; any other stops here.
    playing = burstDue = Looping;
}

Vec3 ParticleSystem::RandomDirection() {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap. A Spread
    // of 60 draws from 0.5 to 1, and 180 from -1 to 1, the whole sphere.
    const float ahead = noise.Between(std::cos(Spread * DEG_TO_RAD), 1);
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.f));
    const float angle = noise.Next() * 2 * PI;
    const Vec3 axis = Normalized(Direction);
    // The cross product vanishes for parallel vectors, so an axis close to x is crossed with Up
    // instead.
    const Vec3 across = Normalized(glm::cross(axis, std::abs(axis.x) < 0.9f ? Axis::Right : Axis::Up));
    return axis * ahead + (across * std::cos(angle) + glm::cross(axis, across) * std::sin(angle)) * aside;
}

void ParticleSystem::Emit(int count) {
    // What exceeds MaxParticles is dropped, not owed.
    for (; count > 0 && ParticleCount() < MaxParticles; --count) {
        const float angle = noise.Next() * 2 * PI;
        // Braces evaluate from left to right, which fixes the order of the draws; as function
        // arguments they could come in any order.
        const Vec3 place = Vec3{noise.Signed(), noise.Signed(), noise.Signed()} * Area / 2.f +
                           Vec3(std::cos(angle), 0, std::sin(angle)) * Radius;
        const float speed = noise.Between(Speed.x, Speed.y);
        const Vec3 velocity = RandomDirection() * speed;
        particles.push_back({.position = WorldSpace ? Object().TransformPoint(place) : place,
                             .velocity = WorldSpace ? Object().TransformDirection(velocity) : velocity,
                             .age = 0,
                             .lifetime = std::max(noise.Between(Lifetime.x, Lifetime.y), Clock::FRAME),
                             .size = noise.Between(Size.x, Size.y),
                             .chance = noise.Next()});
    }
}
