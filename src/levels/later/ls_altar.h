#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "levels/story_script.h"

/// Vador's altar in the mountains. Whoever has read the runesinger's book knows the words that make it
/// imbue worn armour with magic; anyone else can only look at it and walk away.
class LS_Altar : public StoryScript {
public:
    /// A green bolt.
    Template boltTemplate;
    /// The bolts run from the first to the second and on to the third.
    std::vector<Ref<GameObject>> lightPoint;
    Asset<AudioClip> clipp;

    static void Describe(TypeInfo<LS_Altar>& type);

    void Event000();
    void OnAltarActivated();
    void DlgEvent1();
    void DlgEvent100();
    void Event5();
    void Event10();
    void Event15();
    /// The path back down; leaving by it keeps what the altar gave.
    void LeaveEvent();

private:
    void Bolt(int from, int to) const;
    /// Whether anyone's armour took the magic.
    bool ImbueWornArmour() const;
};
