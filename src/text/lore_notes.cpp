/*
 * Keeps the English of each note beside its text id, under the LoreNoteID that asks for it. Get
 * finds the pair and hands both halves to G::Loc, so no language is chosen here and the table
 * itself never changes.
 */
#include "text/lore_notes.h"

#include <map>

#include "core/g.h"
#include "text/loc_mid.h"

namespace {

// A new LoreNoteID needs an entry here as well as in the enum, because Get has no fallback; all
// seven have one now. Neighbouring string literals join with nothing between them, so a piece that
// breaks off in mid-sentence keeps its space at the end: "sat on the " and "rails" make "sat on
// the rails". Every note but Test opens with two line breaks.
const std::map<LoreNoteID, LocString> loreNotes = {
    {LoreNoteID::Test, {LocMID::LoreNoteTest, "Trying the pen. Oak-gall ink, and no lumps this time."}},
    {LoreNoteID::Mines01,
     {LocMID::LoreNoteMines01,
      "\n\nThe crawlers are awake again. For thirty years they ran from my lamp, and today one sat on the "
      "rails and looked at me until I was the one who moved.\n\n"
      "The chief says dig and keep quiet. I dig. But I eat with my back to the wall now."}},
    {LoreNoteID::Mines02,
     {LocMID::LoreNoteMines02,
      "\n\nThey glow. Blue, like the crystals in the lower gallery. They gnaw at the vein all night, and by "
      "morning they are bigger.\n\n"
      "Two of ours never came back to the lift yesterday. If you read this, don't pull the rope until you "
      "are holding something heavy. They come to the noise."}},
    {LoreNoteID::Ruins01,
     {LocMID::LoreNoteRuins01,
      "\n\nDay nine. I was promised a temple of the ancient Ijmers, full of gold. But what temple has arrow "
      "slits? Our peaceful forefathers left something out.\n\n"
      "There is an undercroft below the yard. My partner stepped on a plate down there, so I have nobody "
      "left to share with. If only the roots would stop whispering."}},
    {LoreNoteID::Temple01,
     {LocMID::Temple01,
      "\n\nToday we buried the last weapon imbued with Dov'Ireziz. It won all our wars, and it caused the "
      "last of them.\n\n"
      "Let it lie among those who made it. Let our children forget the way here. And should they ever need "
      "it, let the land itself choose whom to bring."}},
    {LoreNoteID::ItemHint,
     {LocMID::LoreNoteItemHint,
      "\n\nBrother, I hid the best of the loot before the sergeant could count it.\n\n"
      "Go west from the tavern. In the woods, look for a path north: you can't see it from the road, so "
      "push straight through the bushes. Half is yours. The smaller half.\n\n"
      "Burn this note."}},
    {LoreNoteID::LibraryHint,
     {LocMID::LoreNoteLibraryHint,
      "\n\nVador forged no armor; he taught it to take a blow. His Imbuement Altar stands to this day.\n\n"
      "On the way to the Great Temple, seek a concealed path that leads south through the mountains. Stand "
      "before the stone in your armor and speak the words with which I sign.\n\n"
      "Zozedude Zazud Eda Riraro"}},
};

}  // namespace

std::string LoreNotes::Get(LoreNoteID id) {
    // Throws std::out_of_range for an id without an entry. The reference is no copy and stays
    // valid, since the map is const.
    const LocString& note = loreNotes.at(id);
    return G::Loc(note.l, note.s);
}
