#pragma once

#include "levels/story_script.h"

/// The heroes lie dead in the square. A voice speaks over them, and roots bring them back. Nothing is
/// played here; player 1 may skip it.
class LS_Level01_Script : public StoryScript {
public:
    /// Performs the rite. Its state "ACTION" sends CustomEvent when the healing starts.
    Ref<GameObject> rootObj;
    Ref<GameObject> lastBoneSocket;
    Template magicPrefab;
    Asset<AudioClip> magicSound;
    Asset<AudioClip> tension01;
    Asset<AudioClip> tension02;

    static void Describe(TypeInfo<LS_Level01_Script>& type);

    void OnStart() override;
    void OnStep() override;

    void Event0();
    void Event15();
    void Event1();
    void Event10();
    void CustomEvent();
    void Event20();
    void Event2();
    void Event3();
    void Event500();
    void Event501();
    void Event4();
    void Event5();
    void Event502();

private:
    void HealUp();

    bool healup = false;
};
