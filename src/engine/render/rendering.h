#pragma once

#include <chrono>
#include <string>

#include "engine/render/picture.h"

class DrawList;

/// Draws the world. All of it needs an open Window, and none of it changes anything that the game can see.
///
/// 1. The background scene's cameras and their effects, into the backdrop ("TempRT2").
/// 2. The other cameras and their effects, then the Picture overlays, into the picture ("TempRT").
/// 3. The picture onto the screen through the cameras' ScreenMaterial.
/// 4. The Screen overlays.
namespace Rendering {

/// All four stages. Window::Present shows the result.
void DrawFrame();
/// Readies every look that the world can come to show (see LooksInWorld) and that has not been readied since
/// the last scene loaded, so that nothing appearing later costs a picture the driver's set-up of a new
/// shader. It takes a while, and belongs just after the first picture of a scene has been shown.
void WarmUp();
/// The same, spread over frames: readies the looks still waiting until `budget` has passed, and at least one.
void WarmUpFor(std::chrono::steady_clock::duration budget);
/// What the game gives WarmUpFor after each picture: a scene's first pictures come in step with the clock,
/// which a fade from black follows, while its looks are readied within a few tenths of a second.
constexpr std::chrono::milliseconds WARM_UP_EACH_PICTURE{4};
/// Stages 1 and 2: 512 × 288, without fade or filter.
Bitmap CapturePicture();
/// All four stages, at the size of the screen.
Bitmap CaptureScreen();

/// What the last frame held.
struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};
Statistics LastFrame();

}  // namespace Rendering

/// Overlays work in the pixels of the picture or of the screen, from the bottom left.
enum class OverlayStage { Picture, Screen };

/// Lets a service draw over the world from its own source file:
/// `const OverlayHook hook(OverlayStage::Picture, [](DrawList& list) { ... });`
class OverlayHook {
public:
    /// Within a stage, a lower `order` lies underneath.
    OverlayHook(OverlayStage stage, void (*draw)(DrawList&), int order = 0);

    static void Run(OverlayStage stage, DrawList& list);
};
