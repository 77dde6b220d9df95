/*
 * Takes a frame from the cameras to the screen through one Pipeline, which owns the render
 * targets. DrawPicture lays out the overlays, sorts the cameras and hands the shared queue to one
 * after another: Collect refills it, the shadows are made from it, then the target draws it.
 * DrawScreen builds on DrawPicture and adds the filter and the screen overlay. hasBackdrop tells
 * later cameras that a background camera has drawn in this frame, so the order of cameras matters.
 * Between frames WarmUp works through a list of looks, which is gathered anew after a scene has
 * loaded.
 */
#include "engine/render/rendering.h"

#include "engine/base/guard.h"
#include "engine/base/phase.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/noise.h"
#include "engine/render/passes/painter.h"
#include "engine/render/passes/render_target.h"
#include "engine/render/passes/scenery.h"
#include "engine/render/passes/shadow_maps.h"
#include "engine/render/renderer.h"

namespace {

bool InBackground(const Camera& camera) {
    return camera.Object().Scene() == SceneKind::Background;
}

void CollectLights(const Camera& camera, RenderQueue& queue) {
    constexpr float FLICKERS_PER_SECOND = 9;
    for (const Light* light : Light::All()) {
        if (light->Intensity <= 0 || light->Range <= 0 || !camera.Draws(light->Object())) continue;
        // The noise changes in steps: at 2.5 seconds the index is 22, and it stays so until 23 / 9
        // seconds. The slot sets lights apart, so that they do not waver together. With a Range of
        // 10, a Flicker of 0.5 and a waver of 0.4 the light reaches 8.
        const float waver = LatticeNoise(FloorToInt(Clock::Now() * FLICKERS_PER_SECOND), 0, light->Id().slot);
        const PointLight shining{light->Object().Position(),
                                 light->Range * (1 - Clamp01(light->Flicker) * waver),
                                 light->Tint * light->Intensity};
        if (queue.view.Sees(Bounds::Around(shining.position, Vec3(2 * shining.range))))
            queue.lights.push_back(shining);
    }
}

/// What is kept from one frame to the next.
class Pipeline {
public:
    // Made on the first call rather than at program start, because its members are graphics
    // objects and need an open window.
    static Pipeline& Get() {
        static Pipeline pipeline;
        return pipeline;
    }

    /// `forScreen` lays out the screen's interface too, for DrawScreen.
    const RenderTarget& DrawPicture(bool forScreen = false) {
        // Captures come through here too, so LastFrame describes whichever picture was drawn last.
        Painter::statistics = {};
        // The interface comes before any drawing: painting a portrait for the first time reads its picture
        // back, which would wait there for the whole world sent before it to be drawn.
        LayOut(OverlayStage::Picture, pictureOverlay);
        if (forScreen) LayOut(OverlayStage::Screen, screenOverlay);
        Scenery::Update();
        cameras.assign(Camera::All().begin(), Camera::All().end());
        // False sorts before true, so background cameras come first, whatever their Order; the
        // others can then show the finished backdrop. Cameras of equal Order keep their places
        // from Camera::All.
        std::ranges::stable_sort(cameras, {}, [](const Camera* camera) {
            return std::pair(!InBackground(*camera), camera->Order);
        });
        hasBackdrop = false;
        if (!Camera::Main()) picture.Clear(Colors::Black);
        for (const Camera* camera : cameras) Guarded("Camera", "drawing", [&] { DrawCamera(*camera); });
        // Without a background scene nothing shows the backdrop, and it can go until one comes.
        if (!hasBackdrop) backdrop.reset();
        picture.DrawOverlay(pictureOverlay);
        return picture;
    }

    /// Into the window, or into a stand-in for it, which is returned.
    const GlFramebuffer* DrawScreen(bool intoWindow) {
        DrawPicture(true);
        const DrawList& list = screenOverlay;
        const Material& filter = ScreenMaterial();
        Painter::Prepare(filter, Geometry::Quads);
        BindScreen(intoWindow);

        const Painter painter(View::Flat(Screen::Size()));

        // Depth plays no part here: the overlay covers the picture because it is drawn after it.
        Painter::SetDepthUse(DepthUse::Ignore);
        ShowPicture(painter, filter);
        Painter::Upload(list);
        painter.DrawRuns(list, {0, static_cast<int>(list.Runs().size())}, false);
        return intoWindow ? nullptr : &StandIn();
    }

    void FindLooksToWarm() { looksToWarm = LooksInWorld(); }

    /// Readies the looks still waiting until `budget` has passed; at least one.
    void WarmUp(std::chrono::steady_clock::duration budget) {
        if (looksToWarm.empty()) return;
        const auto start = std::chrono::steady_clock::now();
        // Elapsed time is compared with the budget, not the clock with a deadline, because start
        // plus the unlimited budget of Rendering::WarmUp would overflow.
        do {
            // Taken off the list before it is readied, so a look that fails with an exception is
            // not tried again.
            const Look look = std::move(looksToWarm.back());
            looksToWarm.pop_back();
            Painter::Prepare(look.material, look.geometry);
            if (look.pass == Pass::Screen) {
                BindScreen(!Window::IsOffscreen());
                Painter::SetDepthUse(DepthUse::Ignore);
                Painter(View::Flat(Screen::Size())).WarmUp(look.geometry, look.material);
            } else {
                picture.WarmUp({&look, 1});
            }
        } while (!looksToWarm.empty() && std::chrono::steady_clock::now() - start < budget);
        BindScreen(!Window::IsOffscreen());
        // Otherwise the next frame would pay for it.
        Program::ReleaseCompiler();
    }

private:
    struct Offscreen {
        Offscreen(int width, int height) : texture(TextureFormat::Color, width, height) {}
        // Declared before the buffer, which is built from its address. The whole is constructed in
        // place in its optional, so that address holds.
        GlTexture texture;
        GlFramebuffer buffer{{&texture}, nullptr};
    };

    void Collect(const Camera& camera, Ref<Atmosphere> atmosphere) {
        const GameObject& eye = camera.Object();
        Lighting lighting = atmosphere ? *atmosphere : Lighting();
        // Background cameras and those with a replacement material go without shadows even where
        // the atmosphere asks for them.
        lighting.Shadows = lighting.Shadows && !InBackground(camera) && !camera.Replacement;
        queue.Begin(
            View(eye.Position(), eye.Rotation(), camera.Size, {camera.Near, camera.Far}, Picture::SIZE),
            lighting, atmosphere ? atmosphere->Object().WorldMatrix() : Mat4());
        Scenery::Submit(queue, camera);
        for (const Renderer* renderer : Renderer::Unmerged())
            if (camera.Draws(renderer->Object())) renderer->Submit(queue);
        CollectLights(camera, queue);
        // Comes after everything has been submitted, so that the replacement applies to scenery
        // and single renderers alike.
        if (camera.Replacement) queue.Replace(camera.ReplacementTag, camera.Replacement);
        queue.Finish();
    }

    Backdrop BackdropOf(const Camera& camera, Ref<Atmosphere> atmosphere) const {
        if (!camera.Clears) return {};
        // A backdrop left from an earlier frame does not count: hasBackdrop is cleared for each
        // picture and set once a background camera has drawn.
        if (camera.ShowsBackdrop && hasBackdrop && !InBackground(camera))
            return {.picture = &backdrop->Result()};
        return {.sky = atmosphere && atmosphere->Sky ? &atmosphere->Sky : nullptr,
                .color = camera.Background};
    }

    void DrawCamera(const Camera& camera) {
        const Ref<Atmosphere> atmosphere = Atmosphere::Of(camera.Object().Scene());
        Collect(camera, atmosphere);
        // Known only after Collect, which fills the queue. Without opaque things no maps are
        // updated, and the maps themselves are first created when a camera needs them.
        const bool shadowed = queue.lighting.Shadows && !queue.opaque.empty();
        if (shadowed && !shadows) shadows.emplace();
        if (shadowed) shadows->Update(queue, camera);
        // It draws in the picture's working buffers: only its colours are read once its cameras are done.
        if (InBackground(camera) && !backdrop) backdrop.emplace(RenderTarget::BuffersOf{picture});

        const RenderTarget& target = InBackground(camera) ? *backdrop : picture;
        target.Draw(queue, BackdropOf(camera, atmosphere), shadowed ? &*shadows : nullptr);
        // Applied before the next camera draws, so what later cameras add to the same target is
        // not affected by it.
        if (camera.Effect) target.ApplyEffect(camera.Effect, queue.view);
        hasBackdrop = hasBackdrop || InBackground(camera);
    }

    /// Also readies the textures and shaders that the list needs.
    static void LayOut(OverlayStage stage, DrawList& list) {
        list.Clear();
        OverlayHook::Run(stage, list);
        Painter::Prepare(list);
    }

    const Material& ScreenMaterial() const {
        // Searched from the camera drawn last, so the topmost one with a filter decides and
        // background cameras are asked last.
        for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera)
            if ((*camera)->ScreenMaterial) return (*camera)->ScreenMaterial;
        return plainFilter;
    }

    void ShowPicture(const Painter& painter, const Material& filter) const {
        const Program* program = painter.Use(Geometry::Quads, filter);
        // A filter without a usable program gives way to the plain one, so the picture still
        // appears; if that has none either, nothing is drawn.
        if (!program) program = painter.Use(Geometry::Quads, plainFilter);
        if (!program) return;
        const Vec4 scale = filter.GetVector("_Scale");
        // Positive y and z replace the usual fit, and a positive x is passed on as a further
        // factor. A vector of zeros therefore means the usual fit with a factor of 1.
        const Vec2 fit = scale.y > 0 && scale.z > 0 ? Vec2(scale.y, scale.z) : Picture::FitOn(Screen::Size());
        Rect place = Picture::PlaceOn(Screen::Size(), fit, scale.x > 0 ? scale.x : 1);
        // Whole pixels keep the edges of the picture sharp. Only when the rounded place differs in
        // size from the screen is there a border to blacken.
        place = {glm::round(place.min), glm::round(place.max)};
        if (place.Size() != Screen::Size()) Painter::Clear(Colors::Black);
        picture.Result().SetSmooth(true);
        program->Set("uTexture", picture.Result());
        program->Set("uPictureSize", Picture::SIZE);
        // A picture of 512 × 288 shown at 1280 × 720 gives 2.5 both ways; one shown smaller than
        // its own size gives 1.
        program->Set("uMagnification", glm::max(place.Size() / Picture::SIZE, 1.f));
        painter.Cover(*program, place);
    }

    void BindScreen(bool intoWindow) {
        if (intoWindow)
            GlFramebuffer::BindWindow(Screen::Width(), Screen::Height());
        else
            StandIn().Bind();
    }

    const GlFramebuffer& StandIn() {
        // Kept between captures and replaced when the screen changes size, which ends the life of
        // any buffer returned before.
        if (!offscreen || offscreen->texture.width != Screen::Width() ||
            offscreen->texture.height != Screen::Height())
            offscreen.emplace(Screen::Width(), Screen::Height());
        return offscreen->buffer;
    }

    const Material plainFilter{"PostProcessMat"};
    // Declared before the backdrop, which borrows its working buffers, and so destroyed after it.
    RenderTarget picture{Picture::WIDTH, Picture::HEIGHT};
    std::optional<RenderTarget> backdrop;
    std::optional<ShadowMaps> shadows;
    std::optional<Offscreen> offscreen;
    std::vector<Camera*> cameras;
    std::vector<Look> looksToWarm;
    RenderQueue queue;
    DrawList pictureOverlay;
    DrawList screenOverlay;
    bool hasBackdrop = false;
};

/// Whether a scene has loaded since the world's looks were last made ready.
bool sceneLoaded = false;

const PhaseHook noteLoad(Phase::SceneLoaded, [] { sceneLoaded = true; });
const PhaseHook forgetLoad(Phase::Reset, [] { sceneLoaded = false; });

}  // namespace

void Rendering::DrawFrame() {
    Pipeline::Get().DrawScreen(!Window::IsOffscreen());
    // With nothing to present, nothing else would make the driver do the work.
    if (Window::IsOffscreen()) GlFramebuffer::Finish();
}

void Rendering::WarmUp() {
    WarmUpFor(std::chrono::steady_clock::duration::max());
}

void Rendering::WarmUpFor(std::chrono::steady_clock::duration budget) {
    // Returns before the flag is cleared, so a scene loaded without a window still has its looks
    // gathered once one is open.
    if (!Window::IsOpen()) return;
    if (std::exchange(sceneLoaded, false)) Pipeline::Get().FindLooksToWarm();
    Pipeline::Get().WarmUp(budget);
}

Bitmap Rendering::CapturePicture() {
    return Pipeline::Get().DrawPicture().ReadPixels();
}

Bitmap Rendering::CaptureScreen() {
    // The result is null only when drawing into the window, so it can be read here without a test.
    return Pipeline::Get().DrawScreen(false)->ReadPixels();
}

Rendering::Statistics Rendering::LastFrame() {
    return Painter::statistics;
}
