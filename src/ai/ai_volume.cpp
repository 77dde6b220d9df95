/*
 * Makes the object's collider a trigger at start, then adds this zone to a brain whose collider
 * enters it and removes it on exit; colliders without a brain are ignored.
 */
#include "ai/ai_volume.h"

#include "ai/ai_controller.h"
#include "engine/physics/collider.h"

void AIVolume::Describe(TypeInfo<AIVolume>& type) {
    type.Fields(MEMBER(Jump));
}
REGISTER_COMPONENT(AIVolume);

void AIVolume::OnStart() {
    if (const Ref<Collider> myCollider = GetComponent<Collider>()) {
        myCollider->SetTrigger(true);
    } else {
        Log::Error("Error - can't init myCollider");
    }
}

void AIVolume::OnTriggerEnter(Ref<Collider> other) {
    if (const Ref<AIController> brain = other->GetComponent<AIController>()) brain->AddAIVolume(this);
}

void AIVolume::OnTriggerExit(Ref<Collider> other) {
    if (const Ref<AIController> brain = other->GetComponent<AIController>()) brain->RemoveAIVolume(this);
}
