/*
 * Opens a note in the GUI. ReadEvent prefers the sprite and falls back to OpenText without one;
 * the two "Exp" events go straight to OpenText and so show the text for noteID even if a sprite is
 * set.
 */
#include "core/props/book_script.h"

#include "engine/render/sprite.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

void BookScript::Describe(TypeInfo<BookScript>& type) {
    type.Fields(MEMBER(noteID), MEMBER(spriteToShow));
    type.Handlers(MEMBER(ReadEvent));
    type.Handler("Exp100Event", &BookScript::OpenText);
    type.Handler("Exp200Event", &BookScript::OpenText);
}
REGISTER_COMPONENT(BookScript);

void BookScript::ReadEvent() {
    if (!spriteToShow) return OpenText();
    GUIDriver::OpenNote(spriteToShow, PopupType::AcceptOnly);
}

void BookScript::OpenText() {
    GUIDriver::OpenNote(LocMID::MM_Empty, LoreNotes::Get(noteID), PopupType::AcceptOnly);
}
