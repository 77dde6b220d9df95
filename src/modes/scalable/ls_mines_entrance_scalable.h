#pragma once

#include "modes/scalable/scalable_level_script.h"

class AIController;

/// Adventure Mode's massacre at the mouth of the Verera Mines. The heroes fight their way up the road through
/// the gates; by the mouth a last pack stands with its back to them until the heroes come close or strike
/// one, and the mission is won once the end is reached and nobody is left standing. An old adit beside the
/// road leads to a side room while no enemy is about.
class LS_MinesEntranceScalable : public ScalableLevelScript {
public:
    /// Where the last pack stands, member i at point i.
    std::vector<Ref<GameObject>> preEndSpawn;
    /// In the side room, and back on the road.
    Ref<GameObject> secretLevelSpawn;
    Ref<GameObject> secretLevelReturn;

    /// The last pack's brains, friendly until alerted.
    std::vector<Ref<AIController>> spwned;
    /// The heroes have reached the end.
    bool finalRotation = false;

    static void Describe(TypeInfo<LS_MinesEntranceScalable>& type);

    void OnStep() override;
    void Validate() const override;

    void Event000();
    void EventPreEnd();
    void EventTriggerEnd();
    void EventEnd();
    void OnEnterSecret();
    void OnEnterBack();

    /// The heavy pack of the mission level's step within its stage.
    static int LastPackWave(int level);
};
