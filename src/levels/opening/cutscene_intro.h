#pragma once

#include "engine/audio/audio_clip.h"
#include "levels/opening/cutscenes_ui_controller.h"

class Camera;
class Script_Tween;

/// A new story's first scene: a poem over four slides, the logo, a flight over the island, and the last quiet
/// morning at the forge, on the water and at the hero's house. Either player may skip it.
class Cutscene_Intro : public CutscenesUIController {
public:
    Ref<Camera> gameCamera;
    /// The slides' parent.
    Ref<GameObject> introSequence;
    std::vector<Ref<GameObject>> slides;
    /// Seconds from each slide's appearing to its fading. With the fades they must end before the logo.
    std::vector<float> times;
    /// Starts anew with each slide.
    Ref<Script_Tween> lightTween;
    Ref<GameObject> logo;
    Ref<GameObject> islandFlythrough;
    Ref<GameObject> smithScene;
    Ref<GameObject> fisherScene;
    Ref<GameObject> houseScene;
    Template smithStrikeFX;
    Ref<GameObject> smithStrikeAnchor;
    Asset<AudioClip> smithStrikeSound;
    Asset<AudioClip> doorSound;

    static void Describe(TypeInfo<Cutscene_Intro>& type);

    void CutsceneSkip() { skip = true; }
    /// From the clips: 1 is the hammer's blow, 2 the door.
    void CustomEvent(int i);

    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

private:
    void HoldSlide(int index);
    void TurnToSlide(int index);

    // The poem. Each slide's time ends in an Event, and its fading in the SelfEvent of the same number.
    void Event0();
    void Event150() { FadeToDark(150); }
    void SelfEvent150() { TurnToSlide(1); }
    void Event151() { FadeToDark(151); }
    void SelfEvent151() { TurnToSlide(2); }
    void Event152() { FadeToDark(152); }
    void SelfEvent152() { TurnToSlide(3); }
    void Event153() { FadeToDark(153); }
    void SelfEvent153();

    // The logo.
    void Event2();
    void Event3();
    void Event4();

    // The island, the forge, the jetty, the dark and the house.
    void Event100();
    void Event200() { FadeToDark(2); }
    void SelfEvent2();
    void Event201() { FadeToDark(201); }
    void SelfEvent201();
    void Event300();
    void SelfEvent3();
    void Event400();
    void Event1000();

    bool skip = false;
};
