#pragma once

#include <deque>

#include "engine/scene/component.h"

class Animator;
class BowTrailController;
class CharController;
class CharExtension;
class ProjectileEmitter;
class WeaponTrailRendererController;
struct AnimationEvent;

/// On a fighter's model. It advances the animator by hand, about eight poses a second, feeds the weapon
/// trails, and relays the clips' events (framerater_events.cpp) to whoever they are for.
class Framerater : public Component {
public:
    using TrailList = std::vector<Ref<WeaponTrailRendererController>>;

    /// For a model that has no trails of its own.
    TrailList externalTrailControllers;
    bool disableAnimatorTimeoutAfterDeath = false;
    /// Three pairs of start and end colour: grey, yellow, red.
    std::array<Color, 6> trailColors{{
        {180 / 255.f, 180 / 255.f, 180 / 255.f, 166 / 255.f},
        {142 / 255.f, 139 / 255.f, 139 / 255.f, 0},
        {1, 249 / 255.f, 0, 1},
        {1, 240 / 255.f, 0, 0},
        {1, 34 / 255.f, 0, 1},
        {245 / 255.f, 27 / 255.f, 0, 11 / 255.f},
    }};
    /// Raised after every advance of the animation, whether or not a trail is being drawn: a second body
    /// that copies this one's pose must see the new pose.
    Delegate<void()> OnTrailUpdated;

    static void Describe(TypeInfo<Framerater>& type);

    /// Shows the next pose in the coming frame instead of waiting for its turn.
    void Proc() { proc = true; }
    const TrailList& GetTrailControllers() const { return myTrailControllers; }
    void ForceUpdateTrailControllers();
    /// A negative pair of colours stops the trails.
    void EmitWeaponTrailEvent(int pair);
    void StopEmitWeaponTrailsEvent();
    // A positive `sound` is the attack whose swing is heard.
    void EventDetachProjectile(int sound);
    void EventDestroyProjectile(int sound);
    void SpawnFX(const AnimationEvent& event);

    // The clips can only send one argument; these are for code.
    void ExtEventIF(int id, float val);
    void ExtEventIO(int id, Ref<GameObject> obj);
    void ExtEventIS(int id, const std::string& str);
    void ExtEventFO(float val, Ref<GameObject> obj);
    void ExtEventFS(float val, const std::string& str);
    void ExtEventSO(const std::string& str, Ref<GameObject> obj);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    static void DescribeCharacterEvents(TypeInfo<Framerater>& type);
    static void DescribeOtherEvents(TypeInfo<Framerater>& type);

    void TakeEmitters();
    bool HoldsLastPose();
    void AdvanceWholePoses();
    void UpdateTrail(float time);
    void AddTrailPoint();

    /// Calls a method of the character, if there is one.
    template <auto Method, class... Args>
    void Relay(Args... args);
    template <class... Args>
    void RelayToExtension(Args... args);
    void AttackEvent(int attackID);
    void FakeAttackEvent(int attackID);
    void VoiceEvent(const AnimationEvent& event);
    void SfxEvent(const AnimationEvent& event);
    void DisableSlideEvent();
    void SetStatusEvent(int status);
    void CharFXEvent(int effect);
    void AIThrowEvent(Ref<GameObject> parameters);
    void AITurnEvent();
    void CustomEvent(const std::string& name);
    void CustomLevelEvent(const std::string& name);
    void CustomEventI(int id);
    void EventAttachWpn(int attach);
    void EventPickCarrier(int up);
    void SpecEvent01();
    void SpecEvent02();
    void TeleportEvent(int stat);
    bool CreateProjectile(Ref<ProjectileEmitter> emitter, const AnimationEvent& event);
    Ref<ProjectileEmitter> TakeOldestCast();
    void EventCreateProjectile(const AnimationEvent& event);
    void EventCreateProjectile2(const AnimationEvent& event);
    void EventCreateAndDetachProjectile(const AnimationEvent& event);
    void StartEmitWeaponTrailsEvent2(const std::string& slotAndPair);
    void BowstringAttach(int status);

    Ref<Animator> myAnim;
    Ref<CharController> myCharController;
    Ref<CharExtension> myCharExt;
    TrailList myTrailControllers;
    Ref<ProjectileEmitter> myProjEmitter;
    Ref<ProjectileEmitter> myProjEmitter2;
    /// The emitters that hold a projectile, oldest first.
    std::deque<Ref<ProjectileEmitter>> projCastedDex;
    /// Time that has passed and is not shown yet.
    float deltaTime = 0;
    float deadTimer = 0;
    bool proc = false;
    bool emittingTrails = false;
    /// 0 for all trails, else the one that is drawn, counted from 1.
    int emittingSlot = 0;
    float emittingTrailsTimer = 1;
    /// Each pose is reached in several sub-steps, so that a swing's trail is an arc.
    bool doDetailedUpdates = false;
    bool updateNeeded = false;
};
