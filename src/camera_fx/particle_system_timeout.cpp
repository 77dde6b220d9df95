/*
 * Counts `timeout` down past zero, so one number times both the end of emission and the later
 * removal.
 */
#include "camera_fx/particle_system_timeout.h"

#include "engine/render/particle_system.h"

namespace {

constexpr float FADING_TIME = 5;

}  // namespace

void ParticleSystemTimeout::Describe(TypeInfo<ParticleSystemTimeout>& type) {
    type.Fields(MEMBER(timeout));
}
REGISTER_COMPONENT(ParticleSystemTimeout);

void ParticleSystemTimeout::OnStep() {
    timeout -= Clock::STEP;
    if (timeout < 0) GetComponent<ParticleSystem>()->Emitting = false;
    // A timeout of 1 ends emission after about 1 second and removes the object after about 6.
    if (timeout < -FADING_TIME) World::Destroy(&Object());
}
