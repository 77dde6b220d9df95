#pragma once

#include "engine/scene/component.h"
#include "text/lore_notes.h"

class Sprite;

/// A note that opens on "ReadEvent". "Exp100Event" and "Exp200Event" open its text while the level pays for
/// the reading.
class BookScript : public Component {
public:
    LoreNoteID noteID = LoreNoteID::Test;
    /// Shown in place of the text.
    Asset<Sprite> spriteToShow;

    static void Describe(TypeInfo<BookScript>& type);

    void ReadEvent();

private:
    void OpenText();
};
