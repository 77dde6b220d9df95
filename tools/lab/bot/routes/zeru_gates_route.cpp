#include "core/level_settings.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"
#include "modes/challenges/cgm_challenges.h"
#include "players/player_spawnpoint.h"

namespace {

/// Holds the gates as the plain route fights, and stays for a second rotation while its heroes are fit for
/// it; it withdraws after that one, or at once.
class ZeruGatesRoute : public Route {
    static constexpr int ROTATIONS = 2;
    /// The share of his life that each hero needs to stay. Where every blow taken counts ten times, each
    /// costs about a bar of it, and a hero who has lost more than one has few to spare for six harder waves.
    static constexpr float FIT_TO_STAY = 0.7f;
    static constexpr float FIT_TO_STAY_UNTOUCHABLE = 0.8f;

    bool AcceptsPopup() override {
        const SceneFacts* level = SceneFacts::OfScene();
        return !level || level->Count(Fact::Rotation) + 1 >= ROTATIONS || !FitToStay();
    }

    /// The rotation that follows is rolled harder and brings nothing but coins, so a player stays for it
    /// only while his party has the life to spare: a hero who falls there loses the mission that he has
    /// already won.
    static bool FitToStay() {
        const float fit =
            LevelSettings::IsChallenge(CGMChallenges::Untouchable) ? FIT_TO_STAY_UNTOUCHABLE : FIT_TO_STAY;
        for (int player = 0; player < 2; ++player) {
            const Ref<CharController> hero = PlayerSpawnpoint::GetPlayerCC(player);
            if (hero && static_cast<float>(hero->CurrentLife) < fit * static_cast<float>(hero->MaxLife))
                return false;
        }
        return true;
    }
};
const RouteRegistration<ZeruGatesRoute> registration("ZeruGatesScalable");

}  // namespace
