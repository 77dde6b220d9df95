#pragma once

#include "characters/char_controller.h"
#include "engine/base/random.h"
#include "lab/bot/bot_pad.h"
#include "lab/bot/hurt_record.h"

/// Plays one hero. It may read anything, but it acts only through its pad.
/// Its skills are called anew in every frame, and each says what to press in that frame.
/// Points are (x, z) in the level root's frame.
class Bot {
public:
    Bot(int player, int seed);

    const int player;
    BotPad pad;
    /// Whether its hero's fall has been told.
    bool fallNoted = false;
    HurtRecord hurts;
    /// For what it chooses outside a fight, as a mission's challenges: the run's seed decides them, and they
    /// leave the rolls of its fighting as they were.
    RandomGenerator choices;

    /// Absent in a scene without heroes.
    Ref<CharController> Hero() const;
    static Vec2 PlaceOf(const GameObject& object);
    /// Where `to` stands from `from`, on the ground.
    static Vec2 OffsetOf(const Component& from, const Component& to);
    Vec2 Place() const { return PlaceOf(Hero()->Object()); }
    /// Whether the screen's edges let a hero come to this x.
    static bool IsOnScreen(float x);
    /// Whether taking this up, by walking into it or by using it, heals the hero.
    static bool Heals(const ActiveObject& object);
    /// Whether the ground and what stands on it leave the hero room this far from him.
    bool HasRoomAt(Vec2 offset) const;

    // bot_moving.cpp

    /// Runs along the level, +1 to the right, jumping gaps and working round obstacles.
    void Advance(float direction);
    /// Returns true on arrival.
    bool WalkTo(Vec2 goal, float tolerance = 0.25f);
    /// Whether the action key would use something where the hero stands, rather than strike; the
    /// superstrike key then does nothing either.
    bool OffersUse() const;
    /// Returns true once it stands in the point's lane, facing it from between the two distances.
    bool Approach(Vec2 point, float nearest, float farthest);
    /// Walks up to the object and presses the action key. Returns true in the frame in which it does.
    bool Use(const ActiveObject& object);
    /// Walks up to the object and keeps striking it.
    void Strike(const GameObject& object);
    /// The key that strikes a thing rather than an enemy.
    PadElement SwingButton() const;

    // bot_fighting.cpp

    /// Takes on the most pressing enemy in reach of the screen; returns false when there is none.
    bool Fight();
    void FightWith(const CharController& enemy);
    /// Blocks or dodges a blow that it sees coming; returns whether it is doing so.
    bool Defend();
    /// Drinks its potion when it is badly hurt; returns whether it is doing so.
    bool Heal();
    // A book has the two keys the other way round.
    PadElement StrikeButton() const;
    PadElement BlockButton() const;
    /// Whether it sees this blow coming. It misses some, as a person does.
    bool Notices(const CharController& attacker);

    // bot_caution.cpp: where a blow can kill, as in the missions of the board, and for a mage everywhere

    /// Whether it fights with care: out of reach of blows that no guard stops, and out of lines of fire.
    bool IsCareful() const;
    /// Whether he fights from afar, with shots or spells.
    static bool IsShooter(const CharController& enemy);
    /// Whether the blow that this enemy winds up or deals goes through a raised guard.
    bool CannotBlock(const CharController& enemy) const;
    /// Whether the blow he winds up or deals is one that no guard stops, by the attack table: a great
    /// weapon's crushing blow.
    static bool Crushes(const CharController& enemy);
    /// How far from him the blow that he winds up or deals strikes, along his facing and to either side of
    /// his lane, with half a hero; 0 when he deals none.
    static Vec2 ReachOfBlow(const CharController& enemy);
    /// Whether that blow strikes behind him as well as in front, as a whirl does.
    static bool StrikesAllRound(const CharController& enemy);
    /// How long until that blow lands, by its clip: below 0 once it has, none when he deals none.
    static std::optional<float> SecondsToBlow(const CharController& enemy);
    /// Whether the blow that he winds up leaves his hand as a missile, rather than landing by its reach.
    static bool LoosesMissile(const CharController& enemy);
    /// Steps out of the lane of a shooter who winds up a shot that its guard does not stop, before the shot
    /// comes: the lightning of a mage strikes the length of his lane at once. Returns whether it does.
    bool LeaveLaneOfShot();
    /// Jumps a ring of magic or a wall of spikes that sweeps the ground; returns whether it does.
    bool JumpOverMagic();

    // bot_dovireziz.cpp

    /// Calls down the Dov'Ireziz storm when a pack presses it; returns whether it is doing so, or the storm
    /// is raging.
    bool CallStorm();

private:
    // bot_sharing.cpp: a pair shares the kills

    /// The other hero of a pair; absent alone.
    Ref<CharController> Partner() const;
    /// Whether the last blow on this nearly dead enemy is left to the hero who is behind in experience, where
    /// that costs neither hero anything, and he is this one (`lowerIsThis`) or else the partner.
    bool SharesKill(const CharController& enemy, bool lowerIsThis) const;
    /// Added to an enemy's priority: below 0 for a kill it is to land, above for one it leaves.
    float ShareWeight(const CharController& enemy) const;
    /// Whether the last blow on this enemy is this one's to land, for which it does not give way to the
    /// partner.
    bool TakesLastBlow(const CharController& enemy) const;
    /// Stands off from an enemy whose last blow it leaves to the partner; returns whether it does so.
    bool LeavesLastBlow(const CharController& enemy);

    /// Dodges or runs out of the reach of this enemy's blow, or steps out of the lane of his shot.
    void EscapeBlow(const CharController& enemy, Vec2 way);
    /// Meets a shot that this enemy draws on it: it fights on through the draw and steps out of the shot's
    /// lane only as late as still clears it. Returns whether it steps now; none for a blow that is no
    /// timed shot.
    std::optional<bool> MeetShot(const CharController& enemy, Vec2 way);
    /// Meets a superstrike or a tackle that comes at it with a run-up: one that a guard stops it blocks,
    /// facing him, as it lands; any other it steps out of the lane of, or dodges through once he is upon it.
    void MeetCharge(const CharController& enemy, Vec2 way);
    /// Steps out of a golem's line of aim; returns whether it does.
    bool LeaveLineOfFire();

    // bot_edge.cpp

    /// Goes round a shooter who has come in near the edge of a still screen, so that its blows drive him
    /// inwards rather than out of reach; returns whether it does so.
    bool GoesRoundToEdgeSide(const CharController& enemy);

    // bot_missiles.cpp: bombs

    /// Runs out of the blast of a bomb that has landed by it; returns whether it does.
    bool KeepClearOfBombs();
    /// Which way in depth, -1 or +1, takes it out of a lane that lies this far from its own (the lane's z
    /// less its own): away from the lane where the ground leaves room for it, else across it.
    float OutOfLane(float laneOffset);
    /// The same for a line in any heading: `across` is square to it, and `aside` how far along that the
    /// hero stands from it. Returns `across` or its opposite.
    Vec2 OutOfLine(Vec2 across, float aside);
    /// The side that the ground leaves it now, whichever it took before.
    Vec2 WayOutOfLine(Vec2 across, float aside) const;

    void Steer(Vec2 direction, bool run);
    /// Where healing hurts: the way round a health drop that lies in this way, else the way itself.
    Vec2 AroundHealing(Vec2 direction);
    bool IsGapAhead(float direction) const;
    bool Evade();
    bool GiveWay(const CharController& enemy);
    void MeetGuard(const CharController& enemy);
    bool AwaitsHisBlow(const CharController& enemy);
    bool Finish(const CharController& enemy);
    bool Superstrike(const CharController& enemy);
    /// A mage mends his life with his spell when he is badly hurt; returns whether he is casting.
    bool CastHeal();
    /// A mage raises his protection spell's shield whenever it is down; returns whether he is casting.
    bool CastProtection();
    /// Holds the spell wheel open and picks the spell that it was opened for; returns whether it does.
    bool KeepCasting();
    /// Whether a mage could begin this spell of his wheel now.
    bool MayCast(int spell) const;
    /// Opens the wheel for the spell that way on it.
    bool BeginCast(Vec2 wheelWay);
    /// Whether a mage swings his book at this enemy rather than read from it.
    bool Swings(const CharController& enemy) const;
    /// Whether a mage stands off to send his bolt rather than close in with his weapon.
    bool KeepsRange(const CharController& enemy) const;
    /// Whether it still waits for this raised guard to drop; after a while it presses it for a while.
    bool OutwaitGuard(const CharController& enemy);

    RandomGenerator random;

    // Getting past obstacles
    Vec2 lastPlace;
    int lastSteeredFrame = 0;
    int framesBlocked = 0;
    int detourFrames = 0;
    Vec2 detour;
    /// Until when it presses on into an enemy who is too near, having found no room behind it.
    int pressesOnUntilFrame = 0;
    /// The way it last took out of a line of fire, and when.
    Vec2 outOfLine;
    int outOfLineFrame = -100;

    struct Blow {
        Ref<CharController> attacker;
        int lastSeenFrame;
        bool noticed;
    };
    std::vector<Blow> blows;

    struct Guard {
        Ref<CharController> enemy;
        int sinceFrame = 0;
        int lastSeenFrame = 0;
    };
    Guard guard;
    /// The enemy beyond the screen's edge whom it waits for, for how long it has, and where the camera stood
    /// when it began.
    Ref<const CharController> awaited;
    int awaitedFrames = 0;
    float awaitedFromCameraX = 0;
    /// The enemy whose raised guard it waits on, and for how long it has.
    Ref<const CharController> guarded;
    int guardedFrames = 0;
    int framesAwaited = 0;
    /// Frames left of holding the spell wheel open.
    int castingFrames = 0;
    Vec2 castingWay;
    int castAgainFrame = 0;
    /// The enemy whose last blow it last left to the partner, and for how long it has waited.
    Ref<const CharController> leftKill;
    int leftKillFrames = 0;
    /// The shooter whose lane it is leaving, when it last saw his shot coming, and which way it goes.
    Ref<const CharController> laneShooter;
    int laneSeenFrame = 0;
    float laneAway = 0;
    /// The health drops about, looked for now and then.
    std::vector<Ref<ActiveObject>> drops;
    int dropsFoundAt = -100;
    /// The drop it last went round, and the step aside that took it round.
    Ref<const ActiveObject> roundedDrop;
    Vec2 roundingStep;
    /// Frames left to leave the ground and call the storm from the air.
    int stormFrames = 0;
    int stormAgainFrame = 0;
    /// The shooter who last kept his range beyond the screen's edge, where the camera stood then, and the
    /// least life he has been seen with since.
    Ref<const CharController> strayShooter;
    float strayedAtCameraX = 0;
    int strayLowestLife = 0;
};
