#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "text/lore_notes.h"

class Sprite;

/// Dresses a scripted character in one of the players' armours.
class SpecialAttachArmor : public Component {
public:
    std::string armorPath;

    static void Describe(TypeInfo<SpecialAttachArmor>& type);

    void OnStart() override;
};

/// Sends "BerserkHitEvent" to the level whenever its character is hurt, once it has had enough.
class Special_Berserk : public Component {
public:
    static void Describe(TypeInfo<Special_Berserk>&) {}

    void OnCreate() override;

private:
    void ReceiveHit();

    int strikes = 0;
};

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

/// Passes the "CustomEvent" of its object's clips on to the level.
class CustomEventTranslator : public Component {
public:
    static void Describe(TypeInfo<CustomEventTranslator>& type);

    void CustomEvent(int i);
};

class PlaySoundOnAwake : public Component {
public:
    Asset<AudioClip> clp;
    float volume = 0.4f;

    static void Describe(TypeInfo<PlaySoundOnAwake>& type);

    void OnStart() override;
};
