/*
 * Compares the health lost with the stages' shares in every step; `shown` only grows, so healing
 * hides nothing.
 */
#include "levels/opening/damage_stages.h"

#include "core/objects/active_object.h"

void DamageStages::Describe(TypeInfo<DamageStages>& type) {
    type.Fields(MEMBER(stages));
}
REGISTER_COMPONENT(DamageStages);

// With three stages and 90 health, they appear at 30, 60 and 90 lost.
void DamageStages::OnStep() {
    const ActiveObject& object = *GetComponent<ActiveObject>();
    const int lost = object.MaxHealth - object.CurrentHealth;
    const int count = static_cast<int>(stages.size());
    while (shown < count && lost * count >= object.MaxHealth * (shown + 1)) stages[shown++]->SetActive(true);
}
