/*
 * Turns the wishes gathered since the last commit into pad states, then clears them; only tap
 * countdowns carry over.
 */
#include "lab/bot/bot_pad.h"

namespace {

constexpr int FRAMES_DOWN = 3;
constexpr int FRAMES_UP = 5;

}  // namespace

void BotPad::Commit(bool mirrored) {
    for (size_t i = 0; i < ELEMENTS; ++i) {
        const auto element = static_cast<PadElement>(i);
        if (element == PadElement::LeftStickX || element == PadElement::LeftStickY) continue;
        int& framesLeft = tapFramesLeft[i];
        if (framesLeft > 0) --framesLeft;
        // A new tap counts from 8: down at 8, 7 and 6, up from 5 to 1.
        if (framesLeft == 0 && tapped[i]) framesLeft = FRAMES_DOWN + FRAMES_UP;
        pad.Set(element, held[i] || framesLeft > FRAMES_UP ? 1 : 0);
    }
    pad.Tilt(mirrored ? -stick.x : stick.x, stick.y);
    held.reset();
    tapped.reset();
    stick = {};
}
