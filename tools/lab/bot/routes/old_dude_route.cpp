#include "lab/bot/route.h"

namespace {

constexpr int WHO_ARE_YOU = 0;
constexpr int THE_SOLDIERS = 1;
constexpr int THE_INVASION = 3;
constexpr int GET_GOING = 7;
constexpr int ACCEPT = 9;
constexpr int THE_ANSWER = 11;

/// Hears the old hunter out on every topic, takes his offer, and gives the First Hunter's name once it is
/// known. After that it goes on its way.
class OldDudeRoute : public Route {
    void Play(Bot& bot) override {
        if (!done) return Route::Play(bot);
        if (bot.Hero() && !bot.Fight()) bot.Advance(1);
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
