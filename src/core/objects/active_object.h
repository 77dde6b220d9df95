#pragma once

#include "engine/scene/component.h"

class ActiveObject;
class CharController;
class PlayerController;
class Sprite;
enum class CharClass : int;
enum class HitReaction : int;

/// The animation that a player plays on activating an object.
NAMED_ENUM(ActivationType, None, Touch, Pickup);

struct CharAndObjectPair {
    Ref<CharController> cc;
    Ref<ActiveObject> ao;
};

/// Turns hits, contacts and activations into the named messages that scene data gives it. Each goes to the
/// level root and to the object's own components.
class ActiveObject : public Component {
public:
    bool currentlyActive = true;

    bool Hittable = false;
    /// Goes to the level root with the attack id; the object itself hears "OnParentHit".
    std::string EventOnHit;
    // Only shown; level scripts do the counting.
    int MaxHealth = 0;
    int CurrentHealth = 0;
    /// 0 life, 1 shield, 2 armour.
    int HealthType = 0;
    Asset<Sprite> Ico;
    Template hitPrefabOverride;
    bool reactAsBlocked = false;
    /// Takes no hit of an enemy's, nor of anybody else who is not a player.
    bool HitByPlayersOnly = false;

    bool Trigger = false;
    std::string EventOnEntered;
    std::string EventOnLeft;
    // With these both receivers get a CharAndObjectPair; without, the root nothing and the object the
    // character.
    bool SendObjectOnEntered = false;
    bool SendObjectOnLeft = false;
    bool ShowMsgOnTrigger = false;
    /// The name of a LocMID.
    std::string MsgOnTrigger;
    std::string MsgOnTriggerText;
    bool AllowNPC = false;
    bool OnlyFirstPlayer = true;
    /// Empty allows all.
    std::vector<CharClass> allowedClasses;

    bool Activatable = false;
    bool ActivatableOnce = false;
    bool DestroyOnActivate = false;
    std::string EventOnActivate;
    /// A CharAndObjectPair instead of the character.
    bool SendObjectOnActivate = false;
    ::ActivationType ActivationType = ::ActivationType::None;
    std::vector<Ref<GameObject>> DeactivateOnActivation;

    static void Describe(TypeInfo<ActiveObject>& type);

    /// Whether the hit was taken. A swing, named by a global id of 1 or more, is taken once.
    bool ReceiveHit(int characterID, int weaponID, int attackID, int gAttackID, float attackDir,
                    HitReaction& reaction);
    Ref<ActiveObject> OnActivated(Ref<CharController> cc);
    void ForceLeave(Ref<CharController> cc);
    /// Also cancels whatever else the players inside could activate, until they enter it again.
    void Deactivate();
    /// Takes back the tip and the offer to activate from everybody inside, the trigger left as it is.
    void WithdrawFromEverybody();
    void Activate();
    /// The health that the life bar's trail shows.
    float GetLifeInertia() const { return LifeInertia; }
    void ResetInertia() { LifeInertia = static_cast<float>(CurrentHealth); }

    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    /// Whoever already stands in the zone when a script wakes it is taken in as if he had just come.
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void Validate() const override;

private:
    static bool IsPlayersCharacter(int characterID);
    bool Counts(CharController& character) const;
    void SendToBoth(std::string message, const MessageArgument& forLevel, const MessageArgument& forSelf);
    void SendContact(const std::string& message, bool withPair, Ref<CharController> character);
    /// Takes back the tip and the offer to activate.
    void Withdraw(CharController& character);

    float LifeInertia = 0;
    std::vector<Ref<CharController>> inside;
    /// The controllers on which the activation is subscribed.
    std::vector<Ref<PlayerController>> pcMem;
    int lastReceivedAttackGlobalID = 0;
};
