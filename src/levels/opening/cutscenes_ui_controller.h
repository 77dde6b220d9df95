#pragma once

#include <deque>

#include "core/dialogue.h"
#include "core/level_timer.h"
#include "engine/scene/component.h"

class Image;
class Text;

/// The base of the cutscenes: a subtitle, a picture, a fading overlay, voiced lines and timers. It runs on
/// numbered events like a level script, but hears them on its own object: "Event<number>" from timers and
/// lines, "SelfEvent<number>" from fades. A subclass calls the base's OnStart and OnStep first.
class CutscenesUIController : public Component {
public:
    Ref<Text> myText;
    Ref<Image> mainImg;
    Ref<Image> overlay;
    /// Fades a second.
    float overlaySpeed = 1;

    static void Describe(TypeInfo<CutscenesUIController>& type);

    void TimeEvent(float time, int evtID, std::function<void()> del = {});
    void TimeEvent(float time, std::function<void()> del);
    /// Lines play one at a time, in the order given, and show no speaker.
    void PlayDialogue(DialogQueueEntry dEntry);
    void PlayLine(LocMID id, float delay = 0, int evtID = NO_EVENT);
    void SetText(LocMID mid, const std::string& text);
    /// How much of the scene the overlay hides, from 0 to 1.
    float GetCurrentFadeLerp() const;

    void OnStart() override;
    void OnStep() override;

protected:
    /// A fade begun during another carries on from that one's progress.
    void FadeToDark();
    void FadeToDark(int selfEvent);
    void FadeToClear();
    /// Hides the scene at once.
    void Darken();

private:
    void StartLine(const DialogQueueEntry& entry);
    void StepLine();
    void StepFade();

    float overlayTimer = 0;
    /// 1 toward opaque, -1 toward transparent.
    int overlayDir = 0;
    /// Sent when the fade ends, unless 0.
    int evtToHit = 0;
    std::vector<LevelTimer> timers;
    std::deque<DialogQueueEntry> DialogQueue;
    bool DialogPending = false;
    bool DialogIsPlaying = false;
    int DialogEndEvt = NO_EVENT;
};
