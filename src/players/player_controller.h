#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "players/l_key_queue.h"

class ActiveObject;
class CharController;
class MapPawn;

/// Turns one player's keys into commands for the fighter (each step) and into menu keys (each frame).
class PlayerController : public Component {
public:
    using OnActionDel = Delegate<Ref<ActiveObject>(Ref<CharController>)>;

    int PlayerID = 0;
    /// Sends the menu keys straight to the level script, and does nothing else.
    bool RawMode = false;
    /// Keeps the menu keys from the interface.
    bool ReassignControlsMode = false;

    /// The interactive objects in reach. With any subscribed, Attack activates and does not strike.
    OnActionDel OnActivate;

    static void Describe(TypeInfo<PlayerController>& type);
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    void ClearOnActivate();
    /// With false, when a key capture ends: menu keys still held from it do not count as new presses.
    void GotoReassignMode(bool status);
    /// Whether the key was pressed since it was last asked about.
    bool ProcessMenuKey(MenuKey key);
    /// The key's strength. Sets `pressed` on a new press, and never clears it.
    float KeyQueueProcess(KKeyRemappable key, bool& pressed);

private:
    struct KeyState {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };
    /// The key pressed last before this step, for double taps and two-key combinations.
    struct LastPress {
        KKeyRemappable key;
        double age;
    };
    struct PauseKeys {
        bool toggle = false;
        bool accept = false;  ///< On a keyboard the pause key also accepts,
        bool back = false;    ///< and the quit key also goes back.
    };
    using MenuKeySink = std::function<void(MenuKey)>;

    KeyState Read(KKeyRemappable key) const;
    KeyState ReadAndRecord(KKeyRemappable key);
    void Record(KKeyRemappable key, bool held);

    void StepFighter();
    Ref<CharController> ActingCharacter() const;
    bool IsBoosted() const { return boostLeft || boostRight; }
    void StopRunning();
    bool StepUtility();
    bool ReadAcceleration(float horizontal);
    void StepMovement(float horizontal, float vertical, bool accelerating, LastPress last);
    bool StepJump(CharController& actor);
    void TryQuickGetUp();
    void StepStrikes(CharController& actor, LastPress last, bool jumped);
    bool TrySuperstrike(bool jumped);
    void OnAttackPressed(CharController& actor);
    bool CanActivate(CharController& actor);
    void StepDodge(bool wasSliding);
    bool IsAnyFightingKeyPressed() const;
    void Pulse() const;

    /// Whether this frame's menu keys go to a menu; otherwise they are only recorded.
    bool RoutesMenuKeys() const;
    /// Accept, Back and the tab keys, so that one held now is no press later.
    void RecordMenuKeys();
    PauseKeys ReadPauseKeys();
    void SendDirections(const MenuKeySink& send);
    void FrameRaw();
    void FrameMap(PauseKeys pause);
    void StepMap();
    void AbsorbFightingKeys();
    void RouteMenuKeys(PauseKeys pause, const MenuKeySink& send);
    void ApplyPause(bool toggle);

    LKeyQueue KeyQueue{LKeyQueueMode::RemappableKeys};
    LKeyQueue KeyQueueMenu{LKeyQueueMode::MenuKeys};
    Ref<CharController> charCtrl;
    Ref<MapPawn> mapCtrl;
    /// From a jump until the key is let go.
    bool bJump = false;
    /// Seconds of fighting; the clock of both key histories.
    double fullTime = 0;
    bool boostRight = false;
    bool boostLeft = false;
    /// Attack went down in play, so its release may be an advance strike.
    bool strikeActionScheduled = false;
    bool lastAccel = false;
    bool hadController = false;
    /// Until the next step of play, so that the click which closes a menu does not also strike.
    bool keysAreForMenus = false;
};
