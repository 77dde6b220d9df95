#include "core/objects/active_object.h"
#include "lab/bot/route.h"
#include "players/player_spawnpoint.h"

namespace {

constexpr int WHO_ARE_YOU = 0;
constexpr int THE_SOLDIERS = 1;
constexpr int THE_INVASION = 3;
constexpr int GET_GOING = 7;
constexpr int ACCEPT = 9;
constexpr int THE_ANSWER = 11;

/// Hears the old hunter out on every topic, takes his offer, and gives the First Hunter's name once it is
/// known. After that it takes the path back to the road.
class OldDudeRoute : public Route {
    void Play(Bot& bot) override {
        if (!bot.Hero() || bot.Fight()) return;
        const Ref<GameObject> hunter = World::Find("OldHunter");
        const Ref<GameObject> wayBack = World::Find("WayBack");
        const Ref<GameObject> goal = done ? wayBack : hunter;
        if (!goal) return Route::Play(bot);
        if (bot.player == 0) return void(bot.Use(*goal->GetComponentInChildren<ActiveObject>()));
        // Player 2 keeps the first company, so as not to hold the screen back from where he goes.
        const Ref<CharController> first = PlayerSpawnpoint::GetPlayerCC(0);
        if (first)
            bot.WalkTo(Bot::PlaceOf(first->Object()) - Vec2(static_cast<float>(first->Facing()), 0), 1);
    }

    int Choose(const std::vector<DialogueOptionData>& options) override {
        return Once(options, [&] { return Decide(options); });
    }

    int Decide(const std::vector<DialogueOptionData>& options) {
        if (Offers(options, GET_GOING)) {
            if (Offers(options, THE_ANSWER)) return done = true, ChooseAnswer(options, THE_ANSWER);
            for (const int topic : {WHO_ARE_YOU, THE_SOLDIERS, THE_INVASION}) {
                if (std::ranges::find(asked, topic) == asked.end())
                    return asked.push_back(topic), ChooseAnswer(options, topic);
            }
            done = true;
            return ChooseAnswer(options, GET_GOING);
        }
        // The first of each branch's answers, and yes to the garment.
        return Offers(options, ACCEPT) ? ChooseAnswer(options, ACCEPT) : 0;
    }

    std::vector<int> asked;
    bool done = false;
};

const RouteRegistration<OldDudeRoute> registration("OldDude");

}  // namespace
