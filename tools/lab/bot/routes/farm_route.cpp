#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "lab/bot/route.h"
#include "modes/scalable/ls_farms_scalable.h"
#include "players/player_controller.h"
#include "players/player_spawnpoint.h"

namespace {

/// Where a carrier lets his sack go, past the linen's middle so that the sack lands on it.
constexpr float BEYOND_MARK = 1.2f;
/// Nearer than this, a hero stands on the sack.
constexpr float STEP_OFF = 0.9f;
/// The side rooms lie beyond the farm, far to the right of the main path.
constexpr float SIDE_ROOMS = 80;
/// No side room is wider than this either way from a hero in it.
constexpr float ROOM_WIDTH = 15;
/// How far apart the brought sacks are laid.
constexpr float SACK_SPACING = 2;
/// A hero who follows his friend takes up a sack only this close to him, so that the two of them do not pull
/// the screen apart between the farm and the linen.
constexpr float SACK_AT_HAND = 4;

/// Fights up to the farm, then carries the grain down to the linen and drops it there with a blow, sack by
/// sack. Of two heroes the first chooses the sacks; a hero with nothing to carry while his friend carries one
/// keeps him company.
class FarmRoute : public Route {
    void Play(Bot& bot) override {
        const auto farm = LevelScript::Instance.As<LS_FarmsScalable>();
        if (!bot.Hero() || !farm || !farm->endMarker) return Route::Play(bot);
        const float mark = farm->endMarker->Position().x;
        if (bot.Place().x > SIDE_ROOMS && !bot.Fight()) return LeaveSideRoom(bot);
        if (IsCarrying(*bot.Hero())) return Carry(bot, *farm, mark);
        if (bot.Fight() || CollectHealth(bot)) return;

        // The second hero leaves the choice of sack to the first, and keeps him company between sacks.
        const Ref<CharController> friendHero = PlayerSpawnpoint::GetPlayerCC(1 - bot.player);
        const bool alone = !friendHero || friendHero == bot.Hero() || friendHero->IsDead();
        const bool leads = alone || (bot.player == 0 && !IsCarrying(*friendHero));
        const Ref<ActiveObject> sack = NearestSack(bot, *farm, mark);
        if (sack && (leads || IsAtHand(bot, *friendHero, *sack))) {
            TakeUp(bot, *sack);
        } else if (!alone) {
            bot.WalkTo(Bot::PlaceOf(friendHero->Object()), 1.5f);
        } else {
            bot.WalkTo({mark - BEYOND_MARK, 0}, 1);
        }
    }

    /// Near the follower, and near enough to his friend too: the two of them going for sacks at both edges
    /// of the screen would hold each other there.
    static bool IsAtHand(const Bot& bot, const CharController& friendHero, const ActiveObject& sack) {
        const float x = Bot::PlaceOf(sack.Object()).x;
        return std::abs(x - bot.Place().x) < SACK_AT_HAND &&
               std::abs(x - Bot::PlaceOf(friendHero.Object()).x) < 2 * SACK_AT_HAND;
    }

    /// A sack dropped by a door in an ambush: once the yard is quiet, the key that would take it up may open
    /// the door instead. The hero takes what the room's chest holds and goes out again to the grain.
    void LeaveSideRoom(Bot& bot) {
        Ref<ActiveObject> chest;
        Ref<ActiveObject> wayOut;
        for (const Ref<ActiveObject>& use : World::FindComponents<ActiveObject>()) {
            if (!use->currentlyActive || std::abs(Bot::PlaceOf(use->Object()).x - bot.Place().x) > ROOM_WIDTH)
                continue;
            if (use->EventOnActivate == "ScalableRewardChestEvent" &&
                std::ranges::find(opened, use) == opened.end())
                chest = use;
            if (use->EventOnActivate.starts_with("OnEnterBack")) wayOut = use;
        }
        if (chest) {
            if (bot.Use(*chest)) opened.push_back(chest);
        } else if (wayOut) {
            bot.Use(*wayOut);
        }
    }

    std::vector<Ref<ActiveObject>> opened;

    /// A sack that came to rest under a hero's feet offers itself only once he has stepped off it.
    static void TakeUp(Bot& bot, const ActiveObject& sack) {
        const Vec2 place = Bot::PlaceOf(sack.Object());
        const bool offered = bool(bot.Hero()->GetComponent<PlayerController>()->OnActivate);
        if (!offered && glm::length(place - bot.Place()) < STEP_OFF) {
            bot.WalkTo({place.x + 2 * STEP_OFF, place.y});
        } else {
            bot.Use(sack);
        }
    }

    static bool IsCarrying(const CharController& hero) { return hero.GetStatus() == CharStatus::Carrier; }

    static void Carry(Bot& bot, const LS_FarmsScalable& farm, float mark) {
        // A blow drops the sack where the hero stands; he takes it up again once the ambush is beaten.
        if (LevelSettings::AnyAlive() && bot.Fight()) return;
        if (bot.WalkTo(DropPlace(farm, mark), 0.3f)) bot.pad.Tap(bot.StrikeButton());
    }

    /// Clear of the sacks already brought: standing by one, the attack key would offer to take it up instead.
    static Vec2 DropPlace(const LS_FarmsScalable& farm, float mark) {
        const auto clear = [&farm](Vec2 place) {
            return std::ranges::none_of(farm.allSacks, [place](const Ref<GameObject>& sack) {
                return sack && sack->Parent() == LevelSettings::SPT() &&
                       glm::length(Bot::PlaceOf(*sack) - place) < SACK_SPACING;
            });
        };
        for (float x = mark - BEYOND_MARK;; x -= SACK_SPACING) {
            for (const float z : {0.f, 1.2f, -1.2f}) {
                if (clear({x, z})) return {x, z};
            }
        }
    }

    /// The nearest sack that lies still on the ground on the farm's side of the linen.
    static Ref<ActiveObject> NearestSack(const Bot& bot, const LS_FarmsScalable& farm, float mark) {
        Ref<ActiveObject> best;
        float bestDistance = 1e9f;
        for (const Ref<GameObject>& sack : farm.allSacks) {
            const Ref<ActiveObject> use = sack ? sack->GetComponent<ActiveObject>() : nullptr;
            if (!use || !use->currentlyActive || sack->Parent() != LevelSettings::SPT() ||
                sack->Position().x <= mark)
                continue;
            const float distance = std::abs(sack->Position().x - bot.Place().x);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = use;
            }
        }
        return best;
    }
};

const RouteRegistration<FarmRoute> registration("FarmsScalable");

}  // namespace
