#pragma once

#include "modes/scalable/scalable_level_script.h"

class ActiveObject;

/// Adventure Mode's raid on an invaders' frigate. The heroes clear her deck through the gates; the great
/// crystal on her quarterdeck, struck often enough, throws a bolt at one of the crew. Below the foredeck a
/// hatch leads down to the gunroom while nobody is about. The mission is won once the heroes have reached the
/// stern and nobody of the crew is left standing.
class LS_LevelShipScalable : public ScalableLevelScript {
public:
    /// Each blow takes this much of the crystal's charge; it throws a bolt when the charge is spent and is
    /// charged again, so that every bolt after the first takes eight blows.
    static constexpr int CRYSTAL_HIT = 80;
    static constexpr int CRYSTAL_CHARGE = 600;
    static constexpr float BOLT_RISE = 2;
    static constexpr float BOLT_SECONDS = 0.4f;
    static constexpr float BOLT_VARIATION = 0.23f;
    static constexpr float BOLT_STEP = 0.4f;
    static constexpr float BOLT_VOLUME = 0.2f;
    /// The war row and blow of the table that a bolt strikes with.
    static constexpr int BOLT_WEAPON = 22;
    static constexpr int BOLT_ATTACK = 6;
    static constexpr float END_CHECK_AFTER = 1;
    static constexpr float END_AFTER = 1.5f;

    Ref<GameObject> secretLevelSpawn;
    Ref<GameObject> secretLevelReturn;
    Ref<ActiveObject> crystal;
    Template lightningTemplate;

    /// The stern is reached: the mission is won once nobody is left.
    bool endEventActive = false;

    static void Describe(TypeInfo<LS_LevelShipScalable>& type);

    void OnStep() override;

    void Event000();
    void OnEnterSecret();
    void OnEnterBack();
    void OnUpperCrystalHit();
    void EndEvent();

    /// Whom the next bolt may strike: those who can be struck, or else anybody of the crew.
    static std::vector<Ref<CharController>> BoltCandidates();

private:
    void CastBolt();
};
