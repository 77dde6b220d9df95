/*
 * Spikes the first eligible character to enter and switches its own collider off, while characters
 * who are not spikeable leave it armed.
 */
#include "camera_fx/spikeboard_script.h"

#include "characters/char_controller.h"
#include "engine/physics/collider.h"

REGISTER_COMPONENT(SpikeboardScript);

void SpikeboardScript::OnTriggerEnter(Ref<Collider> other) {
    const auto myCollider = GetComponent<Collider>();
    const auto victim = other->GetComponent<CharController>();
    if (!myCollider->Enabled() || !victim || !victim->IsSpikeable()) return;
    myCollider->SetEnabled(false);
    victim->Spike(0);
}
