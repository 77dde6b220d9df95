#pragma once

#include "characters/pickup_and_carry_manager.h"
#include "core/scene_facts.h"
#include "engine/audio/audio_clip.h"
#include "modes/scalable/scalable_level_script.h"

class AIController;
class SpecialCarryObject;
class Special_CartVictim;

/// Adventure Mode's capture of an enemy commander in the tavern on the road. The heroes drop through the roof
/// onto him; once he is down his body is left to be carried out, leftwards, past the door. The camera moves
/// only while the body is carried: a hero who is struck, or strikes, drops it and must pick it up again.
/// The body is held by the carrier's right hand and put there again in every step, because it is a figure of
/// its own, not a load parented to the hand.
class LS_TavernScalable : public ScalableLevelScript, public SceneFacts {
public:
    /// Above the roof while the planks give way, and the moment they do.
    static constexpr float ROOF_HEIGHT = 10;
    static constexpr float CRASH_SECONDS = 3.5f;
    static constexpr float CRASH_VOLUME = 0.25f;
    static constexpr float LANDED_SECONDS = 6;
    /// The commander's body appears this long after he falls, and no further from the screen's middle.
    static constexpr float BODY_SECONDS = 1;
    static constexpr float BODY_ON_SCREEN = 9;
    static constexpr int CARRIED_POSE = 0;
    static constexpr int LYING_POSE = 1;

    Ref<AIController> bossController;
    std::vector<Ref<GameObject>> planksToSpawn;
    Asset<AudioClip> crashSound;
    /// Held until the body is first picked up.
    Ref<Waypoint> firstWP;
    Ref<SpecialCarryObject> CarryableBody;
    Ref<Special_CartVictim> CarryableAnim;
    /// The body's place and turn in the carrier's hand.
    Vec3 attachOffset;
    Vec3 attachRotOffset;
    /// The body counts as delivered once it is put down left of this.
    Ref<GameObject> endMark;

    Ref<CharController> bossCC;
    float camInitSpeed = 0;
    std::vector<CharNodesSystem> CharNodes;
    bool Attached = false;
    Ref<GameObject> attachPoint;
    bool firstPickup = true;

    static void Describe(TypeInfo<LS_TavernScalable>& type);

    void OnStep() override;
    void Validate() const override;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;

    void OnPlayersSpawned();
    void OnBossDied();
    void OnSackPickup(const CharAndObjectPair& pair);
    void EventAttachWpn(Ref<CharController> cc);
    void EventDetachWpn(Ref<CharController> cc);
    void EventPickCarrierUp(Ref<CharController> cc);
    void EventPickCarrierDown(Ref<CharController> cc);
    void CarrierDropEvent(Ref<CharController> cc);
    /// Felled by no blow, the carrier lets the body fall from his hands where he is.
    void CarrierCutShortEvent(Ref<CharController> cc);
    void EndLevel();

    /// Where the body of a commander who fell at `x` appears: no further than the screen lets it be seen.
    static float BodyX(float x, float cameraX);

private:
    void Crash();
    void LayOutBody();
    void HoldBody();
    void DropBody();
    CharNodesSystem* NodesOf(const Ref<CharController>& cc);
};
