#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/render/noise.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

NAMED_ENUM(ParticleShape, Square, Disc, Ring, Streak, Star);

/// Emits, moves and draws particles on scaled time, with randomness of its own. It needs no window.
/// Pairs are ranges, from which each particle draws its value.
class ParticleSystem : public Renderer {
public:
    bool PlayOnEnable = true;
    bool Looping = true;
    /// Seconds of one round, at whose start comes the Burst.
    float Duration = 1;
    /// Starts as if it had long been running.
    bool Prewarm = false;
    /// Destroys its object once it has stopped and the last particle is gone.
    bool DestroyWhenDone = false;
    /// Off holds back Rate and Burst, but not Emit.
    bool Emitting = true;
    /// Per second.
    float Rate = 0;
    int Burst = 0;
    int MaxParticles = 200;

    /// The size of the box they are born in.
    Vec3 Area;
    /// They are born this far out in a random direction, in x and z only.
    float Radius = 0;
    Vec3 Direction = Axis::Up;
    /// Degrees off Direction; 180 is all round.
    float Spread = 20;
    Vec2 Speed{1};
    Vec2 Lifetime{1};
    /// Off: they move with the object.
    bool WorldSpace = true;
    /// Down the screen; negative rises.
    float Gravity = 0;
    /// The share of its speed that a particle loses in a second.
    float Drag = 0;
    Vec3 Wind;
    /// The speed of their fluttering.
    float Wander = 0;

    Vec2 Size{0.1f};
    /// A factor of Size over a life from 0 to 1.
    Curve SizeOverLife;
    /// Shown one after the other over a life.
    std::vector<Color> Tints;
    /// Each particle keeps one of Tints and one of Sprites instead.
    bool PickOne = false;
    ParticleShape Shape = ParticleShape::Square;
    /// In place of Shape, one after the other over a life.
    std::vector<Asset<Sprite>> Sprites;
    /// Takes on the colour of the scene's light.
    bool Lit = false;

    static void Describe(TypeInfo<ParticleSystem>& type);

    // Play, Stop and Clear also reach the systems on the objects below.
    void Play();
    /// Living particles go on.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        /// In [0, 1), for whatever else differs between particles.
        float chance;
    };

    void Begin();
    void Advance(float seconds);
    void RunEmission(float seconds);
    Vec3 RandomDirection();
    void SubmitParticle(RenderQueue& queue, const Particle& particle) const;

    std::vector<Particle> particles;
    NoiseSequence noise;
    bool playing = false;
    bool hasPlayed = false;
    bool burstDue = false;
    bool warmUpDue = false;
    float roundTime = 0;
    float owed = 0;
};
