/*
 * Draws an enemy pack for a wave as a list of kind numbers, leader first. Roll picks a leader
 * allowed in the wave, draws how many fighters follow, gives some of those spots to copies of the
 * leader and fills the rest with companions from the leader's own list. Each later draw gets only
 * the spots the earlier ones left, which bounds the size of the pack.
 */
#include "modes/challenges/scalable_enemy_pack_rolls.h"

#include <algorithm>

#include "engine/base/random.h"
#include "modes/scalable/arena_persistence.h"

namespace {

using enum ScalFlags;

/// A pack stays short after this many companions have been turned away as one too many of their kind.
constexpr int MAX_REJECTIONS = 22;

/// The leaders or companions that may appear in this wave.
template <class Entry>
std::vector<const Entry*> Available(const std::vector<Entry>& entries, int band, int group,
                                    ScalFlags barred) {
    if (!ArenaPersistence::Instance) barred |= ArenaOnly;
    std::vector<const Entry*> available;
    for (const Entry& entry : entries) {
        // The result points into the given list, which must outlive it; both callers pass data
        // held by the static list of All.
        if (entry.mParams.Holds(band, group) && !HasFlag(entry.mFlags, barred)) available.push_back(&entry);
    }
    return available;
}

/// How many follow the leader. Any group past the last draws as the last.
int DrawSpots(int group) {
    const auto& weights = ScalableEnemyPackRolls::Followers()[group == 0 ? 0 : group == 1 ? 1 : 2];
    return ScalableEnemyPackRolls::DrawSpotsByChances(weights[0], weights[1], weights[2]);
}

// Each flag strikes out only its own weight, and copies never exceed the spots. With one spot and
// no flags the weights are 25 against 50, so one leader in three brings a copy.
int DrawLeaderCopies(ScalFlags flags, int spots) {
    const int one = HasFlag(flags, ForbidDbl2) ? 0 : 25;
    const int two = spots < 2 || HasFlag(flags, ForbidDbl3) ? 0 : 10;
    const int three = spots < 3 || HasFlag(flags, ForbidDbl4) ? 0 : 5;
    constexpr int NONE = 50;

    const int draw = Random::Range(0, one + two + three + NONE);
    if (draw < one) return 1;
    if (draw < one + two) return 2;
    return draw < one + two + three ? 3 : 0;
}

/// Whether a companion who has just joined brings a second of its kind.
bool DrawTwin(ScalFlags flags, int spotsLeft) {
    const bool mayPair = !HasFlag(flags, ForbidDbl2);
    // spotsLeft no longer counts the companion who has just joined. At 0 the weight is 0 and no
    // twin can come; at 1 a kind that may pair brings one in 35 of 45 draws.
    const int weight =
        (spotsLeft >= 1 && mayPair ? 35 : 0) + (spotsLeft >= 2 && !HasFlag(flags, ForbidDbl3) ? 15 : 0);
    return Random::Range(0, spotsLeft >= 2 && mayPair ? 80 : 45) < weight;
}

bool IsOneTooMany(const ScalableEnemyPackRollCompanion& companion, const std::vector<int>& pack) {
    // Copies of the leader count as well. An elite leader does not, because its number carries
    // ELITE_MARK.
    const auto present = std::ranges::count(pack, ToInt(companion.mNpc));
    return (present >= 1 && HasFlag(companion.mFlags, ForbidDbl2)) ||
           (present >= 2 && HasFlag(companion.mFlags, ForbidDbl3));
}

void AddCompanions(std::vector<int>& pack, int spots,
                   const std::vector<const ScalableEnemyPackRollCompanion*>& pool) {
    int rejections = 0;
    // A pool in which each kind is already at its limit would never fill the spots; the cap on
    // rejections ends the loop then.
    while (spots > 0 && !pool.empty() && rejections < MAX_REJECTIONS) {
        const ScalableEnemyPackRollCompanion& companion = *Random::Pick(pool);
        if (IsOneTooMany(companion, pack)) {
            ++rejections;
            continue;
        }
        const int joining = DrawTwin(companion.mFlags, spots - 1) ? 2 : 1;
        pack.insert(pack.end(), joining, ToInt(companion.mNpc));
        spots -= joining;
    }
}

}  // namespace

int ScalableEnemyPackRolls::DrawSpotsByChances(int per1, int per2, int per3) {
    // The weights have to add up to 2 or more, which LoadFollowers enforces. With 50, 30 and 20
    // the draw is 0 to 98: below 50 gives 1, below 80 gives 2, the rest 3.
    const int draw = Random::Range(0, per1 + per2 + per3 - 1);
    return draw < per1 ? 1 : draw < per1 + per2 ? 2 : 3;
}

std::vector<int> ScalableEnemyPackRolls::Roll(int highWave, int lowWave, bool eliteForce) {
    // The check on loading guarantees a leader for bands 0 to 29 and groups 0 to 2, elite or not.
    const ScalableEnemyPackRoll* leader =
        Random::Pick(Available(All(), highWave, lowWave, eliteForce ? ForbidElite : None));
    int spots = DrawSpots(lowWave);
    if (eliteForce || HasFlag(leader->mFlags, ForbidFour)) spots = std::min(spots, 2);

    const int copies = eliteForce ? 0 : DrawLeaderCopies(leader->mFlags, spots);
    // An elite leader comes without copies and is marked by the added 1000; the companions keep
    // their plain numbers.
    std::vector<int> pack(1 + copies, ToInt(leader->mNpc) + (eliteForce ? ELITE_MARK : 0));
    AddCompanions(pack, spots - copies, Available(leader->possibleCompanions, highWave, lowWave, None));
    return pack;
}
