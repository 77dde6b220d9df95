#pragma once

#include "engine/audio/audio_clip.h"
#include "levels/story_script.h"

class ActiveObject;

/// A hilltop above the siege's supply camp, where a logger has built a ram cart and looks for somebody
/// mad enough to ride it. Once the heroes have said yes and climbed on, he cuts the rope and the ride
/// begins at once. The way back leads to the map.
class LS_ZeruSiegeSet : public StoryScript {
public:
    /// Remembers that the heroes have ridden before, so that he greets them as old friends.
    static constexpr const char* sTalkedToAxeman = "TalkedToAxeman";
    /// The seconds of a climb onto the cart: the hero holds still for the first tenth, then glides up.
    static constexpr float transTime = 0.6f;

    Ref<ActiveObject> talkToAxeman;
    /// Hidden until the ride is accepted; it answers player 1 only, and the script brings player 2.
    Ref<ActiveObject> sitOntoCart;
    /// The seat of each player.
    std::vector<Ref<GameObject>> cartPosition;
    Ref<CharController> axemanCC;
    Asset<AudioClip> hitSound;

    static void Describe(TypeInfo<LS_ZeruSiegeSet>& type);

    void OnStep() override;

    void Event000();
    void AxemanDialog();
    void Event1();
    void DlgEvent0();
    void Event2();
    void DlgEvent1();
    void DlgEvent2();
    void Event3();
    void DlgEvent3();
    void DlgEvent4();
    void Event100();
    void Event101();
    void ClimbEvent(Ref<CharController> c);
    void Event990();
    void EndLevelEvent();
    void Event1000();
    void Event1001();
    void OnLeaveTown();

    int Seated() const { return inPlace; }

private:
    struct Climb {
        Ref<GameObject> climber;
        float timeLeft;
        Vec3 startPosition;
        Quat startRotation;
    };

    void StepClimbs();

    bool activated = false;
    bool firstTalked = false;
    std::vector<Climb> transitions;
    int inPlace = 0;
};
