#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

class Texture;

/// Loops a silent film on the real clock, so also during a pause. A film is the picture films/NAME.png: its
/// frames side by side, in rows from the top, each the size of this rectangle. It is in memory only from
/// Prepare until Stop.
class FlipBook : public Graphic {
public:
    static constexpr int FRAMES_PER_SECOND = 15;

    std::string film;
    /// Not raised for a film that cannot be loaded.
    Delegate<void()> OnPrepared;

    static void Describe(TypeInfo<FlipBook>& type);
    void OnFrame() override;
    void Validate() const override;
    void Paint(Painter& painter, const Rect& area) const override;

    /// Loads the film in the next frame.
    void Prepare();
    void Play() { playing = true; }
    void Stop();
    bool IsPlaying() const { return playing; }

private:
    void Load();

    std::shared_ptr<Texture> sheet;
    bool preparing = false;
    bool playing = false;
    float seconds = 0;
};
