/*
 * Looks up the journal's texts by id in two fixed tables, one for quest names and one for entries,
 * and passes the id together with the English text found there to `G::Loc`. The two public methods
 * differ only in the table they search. The tables are built during static initialization and
 * never change afterwards, so code that runs in another source file's static initializers must not
 * count on them being filled.
 */
#include "text/journal_entries.h"

#include <map>

#include "core/g.h"
#include "text/loc_mid.h"

namespace {

using Texts = std::map<LocMID, std::string_view>;

// Names of quests only. The texts that tell of a quest's progress belong in the table below:
// MM_QUEST_TENTS is here, while MM_Q_Tents0 to MM_Q_Tents9 are there.
const Texts quests = {
    {LocMID::MM_QUEST_MAIN, "Invasion"},
    {LocMID::MM_QUEST_OLDDUDE, "First Hunter"},
    {LocMID::MM_QUEST_TENTS, "Enemy Camps"},
    {LocMID::MM_QUEST_ARMORIMPROVE, "Vador's Altar"},
};

// A long text is split into adjacent literals, which the compiler joins with nothing in between,
// so each piece but the last has to end with its own space. The counters in the camp notes are
// plain text and run one ahead of the ids: MM_Q_Tents0 says [1/10] and MM_Q_Tents9 says [10/10].
// Adding a note means editing the total in each of them. An id must appear once only, since a map
// keeps a single row per key and drops the other without an error.
const Texts entries = {
    {LocMID::MM_JRN_QuestCompleted, "Quest completed!"},
    {LocMID::MM_JRN_TESTENTRY, "This is test entry of my journal.\nI hope everything'll be okay!"},
    {LocMID::MM_JRN_Empty, ""},
    {LocMID::MM_JRN_Entry0,
     "I asked old hunter Zeveda to teach me how to fight, and he agreed! Even though it's against our "
     "customs."},
    {LocMID::MM_JRN_Entry1, "We're under attack by unknown creatures! I need to help repel the attack."},
    {LocMID::MM_JRN_Entry2,
     "I'm alive thanks to a mysterious force, but everyone I knew is dead. I have only one purpose now - "
     "vengeance."},
    {LocMID::MM_JRN_Entry3,
     "There's a magic crystal in the end of a ship. If I manage to damage it enough - it may blow up the "
     "whole ship!"},
    {LocMID::MM_JRN_Entry3_1, "I'm alive! I need to talk to other survivors and find out what's going on."},
    {LocMID::MM_JRN_Entry4,
     "I need to get to the Verera Mines and get some eberen ore.\nMines should be to the north-west of the "
     "village."},
    {LocMID::MM_JRN_Entry5,
     "I've arrived to Verera Mines, but there's definitely something wrong here. I should investigate."},
    {LocMID::MM_JRN_Entry6,
     "Mines were taken over by invaders. If I want ore, I need to go down to mines and see what I can do "
     "about that."},
    {LocMID::MM_JRN_Entry7,
     "I've got eberen ore! Now I need to go back to Village to see my eberen weapon forged."},
    {LocMID::MM_JRN_Entry8,
     "While smith is making my sword, I need to check how Rovadodo and Zeveda are doing."},
    {LocMID::MM_JRN_Entry9,
     "I need to go along eastern shore to the forest far north of Rivur, to find didavu roots."},
    {LocMID::MM_JRN_Entry10,
     "I've found didavu roots. Now I need to give them to Rovadodo while it's not too late."},
    {LocMID::MM_JRN_Entry11, "I should check if my weapon is ready."},
    {LocMID::MM_JRN_Entry12,
     "It's time we get some help. I should try to get to Zeru, big town across the Great Fissure."},
    {LocMID::MM_JRN_Entry13, "I need to head to the western part of the island and look for ancient ruins."},
    {LocMID::MM_JRN_Entry14,
     "I need to look something called Dov'Ireziz in the old Temple on the other side of the Great Fissure."},
    {LocMID::MM_JRN_Entry15,
     "Now I've got the Dov'Ireziz, a legendary weapon from old times. It's time I face my enemy at Zeru's "
     "gates."},
    {LocMID::MM_Q_OldDude0,
     "Old Hunter promised to give me his garment if I find the name of the First Hunter who's founded The "
     "Hunt."},
    {LocMID::MM_Q_OldDude1, "I've found the name of the First Hunter - it's Vozeri."},
    {LocMID::MM_Q_Tents0,
     "[1/10]  I've found the invaders' notes. I can't make out most of them: I need to look for more."},
    {LocMID::MM_Q_Tents1,
     "[2/10]  They seem to be part of a great expedition, and they are searching for something."},
    {LocMID::MM_Q_Tents2,
     "[3/10]  If I read this right, they are looking for an ancient artifact... I need more notes."},
    {LocMID::MM_Q_Tents3,
     "[4/10]  The artifact seems to give off some sort of energy, and that is how they are trying to find "
     "it."},
    {LocMID::MM_Q_Tents4,
     "[5/10]  The artifact might be a weapon... Some of the pictures show it used in battle."},
    {LocMID::MM_Q_Tents5,
     "[6/10]  Yes, it is a weapon, no doubt. And a very intricate one, as if it were put together from "
     "different parts."},
    {LocMID::MM_Q_Tents6,
     "[7/10]  Judging by the picture, the weapon once belonged to a strange creature that looks like a "
     "bird."},
    {LocMID::MM_Q_Tents7,
     "[8/10]  It seems that the artifact was taken by force long ago and hidden on this island."},
    {LocMID::MM_Q_Tents8,
     "[9/10]  The invaders seem to use some sort of magical echo to find the artifact's exact place."},
    {LocMID::MM_Q_Tents9,
     "[10/10]  Here is a picture of where the artifact is hidden! I need to find the Red Tree, and go "
     "south-east from it into the woods."},
    {LocMID::MM_Q_ArmorImprove0,
     "Path to Vador's Altar is somewhere on the road to the Great Temple, and it's going through the "
     "mountains to the South. \"Zozedude Zazud Eda Riraro\" - is apparently a spell to activate it."},
    {LocMID::MM_Q_ArmorImprove1, "I can use Vador's Altar to imbueue my armor with additional protection."},
};

// The table decides which ids are accepted; `G::Loc` is reached only for an id that has a row. The
// views point to string literals, which live as long as the program, so nothing here needs to own
// the text.
std::string Translate(const Texts& texts, LocMID mid) {
    const auto row = texts.find(mid);
    // The marker bypasses `G::Loc`, so it reads the same in every language.
    return row == texts.end() ? "[error]" : G::Loc(mid, row->second);
}

}  // namespace

// Takes the ids of entries, including those of side quests. MM_QUEST_TENTS has no row in this
// table and gives "[error]", although it is a valid quest name.
std::string JournalEntries::GLS(LocMID mid) {
    return Translate(entries, mid);
}

// The reverse holds here: MM_QUEST_TENTS gives the name of the quest, and MM_Q_Tents0 gives
// "[error]".
std::string JournalEntries::GetQuest(LocMID mid) {
    return Translate(quests, mid);
}
