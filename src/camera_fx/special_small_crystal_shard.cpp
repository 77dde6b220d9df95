/*
 * Gives the rigidbody one random push and spin at the start, then disables the component.
 */
#include "camera_fx/special_small_crystal_shard.h"

#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"

void SpecialSmallCrystalShard::Describe(TypeInfo<SpecialSmallCrystalShard>& type) {
    type.Fields(MEMBER(ThrowForce));
}
REGISTER_COMPONENT(SpecialSmallCrystalShard);

void SpecialSmallCrystalShard::OnStart() {
    const float angle = Random::Range(0.f, 2 * PI);
    const auto body = GetComponent<Rigidbody>();
    // Cosine and sine give a horizontal length of 1, equal to the upward 1, so the throw is at 45
    // degrees whatever the angle.
    body->AddForce(Normalized(Vec3(std::cos(angle), 1, std::sin(angle))) * ThrowForce);
    body->AddTorque({Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)});
    SetEnabled(false);
}
