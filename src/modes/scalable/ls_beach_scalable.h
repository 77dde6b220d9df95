#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "modes/scalable/scalable_level_script.h"

class BackgroundCamera;
class ScriptController;
class SpecialFiringShip;

/// Adventure Mode's rescue on the beach. Six Ijmers sit in cages along the shore, two at each of three stops,
/// and the way on opens only once both cages of a stop are broken; each freed captive runs off the way the
/// heroes came. Out at sea an imperial warship keeps pace with the heroes, and every salvo she fires falls on
/// the beach a few seconds later. At the end she fires three times more as the heroes run off the screen.
class LS_BeachScalable : public ScalableLevelScript {
public:
    static constexpr int CAGES = 6;
    static constexpr int CAGES_PER_STOP = 2;
    /// A freed captive runs this far back along the beach, and is put away once the camera is this far past.
    static constexpr float CAPTIVE_RUN = -50;
    static constexpr float CAPTIVE_GONE_BEHIND = 20;
    /// A salvo lands this long after the ship fires; the shell starts this much above its template.
    static constexpr float SHELL_FLIGHT = 4;
    static constexpr float SHELL_LIFT = 1;
    static constexpr float HORN_VOLUME = 0.15f;
    static constexpr float WAR_CRY_VOLUME = 0.15f;
    static constexpr float METAL_VOLUME = 0.3f;
    /// The end: the ship's three salvoes, the heroes' run off the screen and the rewards.
    static constexpr int SALVO_EVENT = 1000;
    static constexpr std::array<float, 3> END_SALVOES{0.1f, 3.6f, 7.2f};
    static constexpr float END_RUN_AFTER = 4.5f;
    static constexpr float END_RUN = 30;
    static constexpr float END_REWARDS_AFTER = 13;

    /// Cages 0 and 1 belong to the first stop, 2 and 3 to the second, 4 and 5 to the third.
    std::vector<Ref<ScriptController>> captives;
    /// Each stop's waypoint holds the camera until both of its cages are broken.
    Ref<Waypoint> cagewp1;
    Ref<Waypoint> cagewp2;
    Ref<Waypoint> cagewp3;
    /// World units a second.
    float ShipSpeed = 1;
    Template projectile;
    Asset<AudioClip> soundAkdar;
    Asset<AudioClip> soundHorn;
    Asset<AudioClip> metal;

    /// Found in the background scene; either may be missing, and then the ship stays where she is.
    Ref<SpecialFiringShip> ship;
    Ref<BackgroundCamera> bgCam;
    bool shipFollowing = false;
    /// The ship's x before it is put on the pixel grid.
    float accpos = 0;
    int cages1 = 0;
    int cages2 = 0;
    int cages3 = 0;

    static void Describe(TypeInfo<LS_BeachScalable>& type);

    void OnStep() override;
    void Validate() const override;

    void Event000();
    void EventShipStart();
    void EventAkdar();
    void ProjectileEvent();
    void OnCageBroken000() { OnCageBroken(0); }
    void OnCageBroken001() { OnCageBroken(1); }
    void OnCageBroken002() { OnCageBroken(2); }
    void OnCageBroken003() { OnCageBroken(3); }
    void OnCageBroken004() { OnCageBroken(4); }
    void OnCageBroken005() { OnCageBroken(5); }
    void EndEvent();
    void Event1000();

    /// Frees the captive of cage k and counts the cage for its stop. A cage counts once, however often
    /// it reports.
    void OnCageBroken(int k);
    /// The stop (1 to 3) that cage k belongs to.
    static int StopOf(int k) { return k / CAGES_PER_STOP + 1; }

private:
    void FollowCamera();
    void PutAwayCaptivesBehind();

    std::array<bool, CAGES> freed{};
    bool shipSought = false;
    bool endStarted = false;
};
