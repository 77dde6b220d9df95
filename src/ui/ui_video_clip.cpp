/*
 * Starts a FlipBook in two steps, so that nothing is seen before it is ready. Play makes it
 * transparent and asks it to prepare; OnPrepared, subscribed in OnCreate, makes it white and runs
 * it.
 */
#include "ui/ui_video_clip.h"

#include "engine/ui/flip_book.h"

void UIVideoClip::Describe(TypeInfo<UIVideoClip>&) {}
REGISTER_COMPONENT(UIVideoClip);

void UIVideoClip::OnCreate() {
    GetComponent<FlipBook>()->OnPrepared.Add(this, &UIVideoClip::OnPrepared);
}

void UIVideoClip::Play() {
    FlipBook& player = *GetComponent<FlipBook>();
    player.color = Colors::Clear;
    player.Prepare();
}

void UIVideoClip::OnPrepared() {
    FlipBook& player = *GetComponent<FlipBook>();
    player.color = Colors::White;
    player.Play();
}

void UIVideoClip::Stop() {
    FlipBook& player = *GetComponent<FlipBook>();
    player.color = Colors::Clear;
    player.Stop();
}

void UIVideoClip::PlayAll(const GameObject& object) {
    // Inactive children are included, so a clip on a hidden object gets the call too.
    for (const auto& clip : object.GetComponentsInChildren<UIVideoClip>(Search::IncludeInactive))
        clip->Play();
}

void UIVideoClip::StopAll(const GameObject& object) {
    for (const auto& clip : object.GetComponentsInChildren<UIVideoClip>(Search::IncludeInactive))
        clip->Stop();
}
