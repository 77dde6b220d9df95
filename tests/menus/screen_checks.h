#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;
class ZubButton;

/// Fails the test for each text on show that is too large for its box, leaves the picture or names no key.
void ExpectLegible(const std::string& screen);

/// Where the text and its backdrop are painted, in picture pixels.
Rect DrawnBounds(const Text& text);

/// The topmost button on show that has this number.
Ref<ZubButton> ShownButton(int number);
/// In window pixels, so many parts of the way across.
Vec2 PlaceOf(const ZubButton& button, float across = 0.5f);
