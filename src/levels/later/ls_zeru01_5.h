#pragma once

#include "core/objects/waypoint.h"
#include "levels/story_script.h"

/// The duels at the Fissure. The heroes come out of the assault onto the plain, where the city's warriors
/// meet the Empire's soldiers in pairs while the heroes are held back to watch; then they run on past the
/// fighting with a quick camera, go down towards the chasm, and the level ends at its edge once the last
/// guards fall.
class LS_Zeru01_5 : public StoryScript {
public:
    Ref<GameObject> tentObj;
    /// The Empire's side of the duels; soldier i duels warrior i of `ourFighters`.
    std::vector<Ref<ScriptController>> footsoliders;
    std::vector<Ref<ScriptController>> ourFighters;
    /// Holds the camera while the duels are fought, and places the heroes who watch them.
    Ref<Waypoint> encounterWP;
    /// Shown as the heroes reach the chasm's edge.
    Ref<GameObject> chasmBlocker;

    /// Only four pairs have handlers for their fighters' return.
    static constexpr int MAX_PAIRS = 4;
    /// Seconds between a pair's exchanges of blows.
    static constexpr float EXCHANGE_INTERVAL = 1;
    /// How far a fighter may be driven from his place before he walks back to it.
    static constexpr float PLACE_SLACK = 1;
    /// Each fighter stands this far to his side of the pair's meeting point.
    static constexpr float HALF_GAP = 0.5f;
    static constexpr float OPENING_WALK = 15;
    static constexpr float RUN_PAST = 21;
    static constexpr float RUN_CAMERA_SPEED = 14;
    static constexpr float WATCHING_DEPTH = 5;
    static constexpr float RUNNING_DEPTH = 5.7f;

    /// The flags of a pair that is not in place.
    enum Returning : unsigned { EnemyReturning = 1, FriendReturning = 2 };

    static void Describe(TypeInfo<LS_Zeru01_5>& type);

    void Validate() const override;
    void OnStep() override;
    void OnBackgroundLoaded(Ref<BackgroundCamera> camera) override;

    void Event000();
    void Event1();
    void DownEvent();
    void EncounterEvent();
    void Event99();
    void Event100();
    void Event101();
    void Event102();
    void Event5000() { Returned(0, EnemyReturning); }
    void Event5001() { Returned(1, EnemyReturning); }
    void Event5002() { Returned(2, EnemyReturning); }
    void Event5003() { Returned(3, EnemyReturning); }
    void Event5100() { Returned(0, FriendReturning); }
    void Event5101() { Returned(1, FriendReturning); }
    void Event5102() { Returned(2, FriendReturning); }
    void Event5103() { Returned(3, FriendReturning); }
    void Event103();
    void Event104();
    void FinalWPEvent();

    bool IsEncounterActive() const { return encounterActive; }
    /// Where pair i meets; empty until the pairs are formed.
    const std::vector<Vec3>& MeetingPoints() const { return targPos; }
    const std::vector<unsigned>& PairFlags() const { return encReady; }
    int PlayersInPlace() const { return playersInPlace; }

private:
    void Returned(size_t pair, Returning flag);
    void StepDuels();
    void StepDuel(size_t pair);
    /// One blow of the pair: the warrior strikes, or the soldier does and the warrior answers it.
    void Exchange(size_t pair);
    void StepFinalWaypoint();
    float EncounterX() const;

    int allInPlace = 0;
    int playersInPlace = 0;
    bool encounterActive = false;
    std::vector<float> enctimers;
    std::vector<Vec3> targPos;
    std::vector<unsigned> encReady;
    float oldCamSpeed = 0;
    bool finalEvent = false;
};
