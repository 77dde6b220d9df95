#pragma once

/// A table of the game's data, which the programs read as soon as they have mounted the content. A faulty one
/// then stops them with its one line before anything is set up on it, rather than failing whoever first looks
/// a row up, halfway through the start or in the middle of a scene.
/// `const ContentTable weaponTable("weapons", [] { WeaponsDatabase::All(); });`
class ContentTable {
public:
    ContentTable(const char* name, void (*load)());

    /// Reads every table, in the order of their names, into the place where its users find it; throws the
    /// ContentError of the first that is faulty.
    static void LoadAll();
};
