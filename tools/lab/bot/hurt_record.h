#pragma once

#include <memory>
#include <string>

#include "characters/char_controller.h"

/// What last took life from a hero: whose blow, and which, or else a burn, poison, or no blow at all (a
/// fall, a superstrike's price, healing where it hurts). A lost fight's report names it.
class HurtRecord {
public:
    /// Watches this hero from now on, in place of any before him.
    void Watch(CharController& hero);
    /// Empty while the hero has lost nothing since it watched him.
    const std::string& Last() const { return state->last; }

private:
    struct State {
        int blowFrame = -1;
        int blowAttack = 0;
        std::string last;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
    EntityId watched;
};
