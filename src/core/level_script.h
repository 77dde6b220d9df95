#pragma once

#include <deque>

#include "core/dialogue.h"
#include "core/level_timer.h"
#include "core/player_list.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "items/equipment_types.h"

class BackgroundCamera;
class CharController;
struct CharAndObjectPair;

/// The base of every scene's script. A subclass that overrides OnCreate, OnStart or OnStep calls the base
/// first, and its Describe begins with `type.Inherits<LevelScript>()`.
class LevelScript : public Component {
public:
    using Callback = std::function<void()>;
    using Descriptors = std::vector<std::shared_ptr<AbstractFullDesc>>;

    static inline Ref<LevelScript> Instance;

    static void Describe(TypeInfo<LevelScript>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    virtual void OnBackgroundLoaded(Ref<BackgroundCamera> /*camera*/) {}
    /// May run before this script's own OnCreate.
    virtual void OnLevelSettingsInitialized();
    virtual void OnAssignedKeyboard(int /*playerID*/) {}
    virtual void OnAssignedGamepad(int /*playerID*/) {}
    virtual void OnAssignedTouch(int /*playerID*/) {}
    virtual void OnControllersDiscarded() {}

    // Timers count simulation time and end with the scene. A callback may capture the level script's `this`;
    // anything else must be captured as a Ref.
    void TimeEvent(float seconds, Callback callback);
    void TimeEvent(float seconds, int evtID, Callback callback = {});
    static void TimeEventStatic(float seconds, Callback callback);
    /// After a tenth of a second.
    void NextFrameEvent(Callback callback);
    /// Fades out, sends the event, puts the players at a point of the level and the camera on another rail.
    void MoveToWPLayer(int level, const Vec3& newposSPT, int eventID = NO_EVENT);

    /// Lines play one at a time, in the order given.
    void PlayDialogue(DialogQueueEntry entry);
    /// Plays a row of content/lines, named by its id or its clip.
    void PlayLine(LocMID id, float delay = 0, int evtID = NO_EVENT);
    void PlayLine(std::string_view clip, float delay = 0, int evtID = NO_EVENT);
    /// Whether a line is waiting for its delay or playing.
    bool IsDialoguePending() const { return DialogPending; }
    /// Reads the skip keys; the players' controllers call it each frame in script mode.
    void UpdateDialogueControls();

    static void ShowHintForSeconds(LocMID mid, const std::string& txt, float time,
                                   const PlayerList& players = {});
    static void HideHints();
    /// In the main quest.
    static void SetJournalEntry(LocMID entry);
    static void SetJournalEntry(LocMID entry, LocMID quest);
    /// Shows the banner and grants `exp` plus a bonus for remaining life and shields. It ends nothing.
    static void CompleteLevel(int exp);
    /// Makes the death of any player that exists now end the level.
    void STANDARD_DIE_HANDLING();
    void STD_ONDIE();
    void PlayBossMusic(Asset<AudioClip> intro, Asset<AudioClip> theme);

    // Each roll opens the new-item dialog. An empty restricting list allows anything.
    static void RollRandomReward();
    static void RollNewWeapon(const PlayerList& players = {}, bool discardAllowed = true,
                              const std::vector<PairSkinSubtype>& specific = {});
    static void RollNewArmor(const PlayerList& players = {}, bool discardAllowed = true,
                             const std::vector<PairSkinSubtypeArmor>& specific = {});
    static void RollNewItem(const PlayerList& players = {}, bool discardAllowed = true,
                            const std::vector<ItemSubtypes>& specific = {},
                            const std::vector<ItemSubtypes>& except = {});
    static void RollNewHeal(const PlayerList& players = {});
    static void RollNonHeal(const PlayerList& players = {});
    /// Offers each listed player the descriptor at the same index.
    static void AddNewItem(const PlayerList& players, const Descriptors& descriptors, bool discardAllowed);
    static void PlayNewWeaponAnimations();
    static void AddNewWeaponLights();
    static void AddLevelupLight(Ref<CharController> cc);

    // The handlers that pickups and zones name.
    void Heal1Event(Ref<CharController> cc);
    void AdrenalineEvent(Ref<CharController> cc);
    void Exp100Event(Ref<CharController> cc);
    void Exp200Event(Ref<CharController> cc);
    void PowerCrystalEvent(const CharAndObjectPair& pair);
    void ArrowPickupEvent(const CharAndObjectPair& pair);
    void OnHealthPickup(const CharAndObjectPair& pair);
    void OnArrowsPickup(const CharAndObjectPair& pair);
    void OnEnterFire(const CharAndObjectPair& pair);
    void OnEnterMagic(const CharAndObjectPair& pair);

private:
    Routine ChangeLayer(int level, Vec3 position, int eventID);
    void StartLine(const DialogQueueEntry& entry);
    void StepDialogue();

    std::vector<LevelTimer> timers;
    std::deque<DialogQueueEntry> DialogQueue;
    bool DialogPending = false;
    bool DialogIsPlaying = false;
    int DialogEndEvt = NO_EVENT;
    bool skipDialogue = false;
    float lastAxisRawValue = 0;
    /// Seconds that the playing line has been on.
    float dlgTimer = -1;
    /// Counts each player's timed hints, so that an old hint's timer does not hide a newer one.
    std::array<int, 2> hintID{};
};
