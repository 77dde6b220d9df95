#pragma once

class CharController;

/// One attack or block command on its way: started at once, left to the state machine, kept for a moment or
/// dropped.
class StrikeCommand {
public:
    StrikeCommand(CharController& fighter, int id) : fighter(fighter), id(id) {}

    void Run();

private:
    /// False when the mage cannot pay for the syllable.
    bool TranslateForBook();
    bool InterruptsCurrentMove() const;
    bool SuperstrikeMayInterrupt() const;
    bool InNeutralState() const;
    void RunIdleStep();
    void Commit();
    void BeginAttack();
    void ResolveAirStrike();
    bool TriesThrow(bool onRun);
    int ChooseBlock(float sinceLastAttack);
    int ChooseComboStrike(float sinceLastAttack) const;
    int ChooseSyllable(float sinceLastAttack);
    void StartAnimation();
    void PlaySuperstrike();
    void Refuse();
    bool MayDodgeStrike() const;

    CharController& fighter;
    int id;
    /// It starts its animation whatever the current state is.
    bool direct = false;
};
