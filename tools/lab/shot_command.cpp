/*
 * Takes one picture of a scene, or of models set out by Showroom, and saves it as a PNG. Run loads
 * the subject, sets the language, lets Play step the world until the picture is ready, then
 * captures, crops and enlarges it. The steps share the option fields that Declare binds and the
 * global world, clock and main camera. Timing comes last because its sweep moves the camera.
 */
#include <chrono>

#include "camera_fx/camera_parent_behavior.h"
#include "core/save/persistence.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/resources/content.h"
#include "lab/lab.h"
#include "lab/showroom.h"
#include "text/localization.h"

namespace {

/// Long enough for a scene to fade in.
constexpr float USUAL_SECONDS = 1.2f;
// Bounds the wait for a stopped clock, so a scene that never starts it still gets its picture.
constexpr float LONGEST_LOADING_SECONDS = 6;

// Rounds to whole frames, so zero or a negative time runs none.
void RunSeconds(float seconds) {
    for (int frames = RoundToInt(seconds / Clock::FRAME); frames > 0; --frames) World::RunFrame();
}

void MoveCameraTo(float x) {
    GameObject& camera = Camera::Main()->Object();
    camera.SetPosition({x, camera.Position().y, camera.Position().z});
}

// Shifts the players as a group: the first lands on x and the rest keep their distances. With
// players at 10 and 12 and x at 50, the shift is 40 and they end at 50 and 52.
void MovePlayersTo(float x) {
    const std::vector<Ref<GameObject>> players = World::FindAllWithTag("Player");
    if (players.empty()) return;
    const Vec3 shift(x - players[0]->Position().x, 0, 0);
    for (const Ref<GameObject>& player : players) player->SetPosition(player->Position() + shift);
    if (CameraParentBehavior::Instance) CameraParentBehavior::Instance->ResetWaypoint(false);
}

/// Draws frames while the camera sweeps on at a run, and prints what they cost.
void TimeFrames() {
    // 300 frames at 0.12 each make the 36 units that the help of --time promises.
    constexpr size_t FRAMES = 300;
    constexpr float RUN_PER_FRAME = 0.12f;
    std::vector<Rendering::Statistics> work;
    std::vector<double> times;
    for (float x = Camera::Main()->Object().Position().x; times.size() < FRAMES; x += RUN_PER_FRAME) {
        MoveCameraTo(x);
        // Starts after the camera has moved, so only the drawing is measured. The world isn't
        // stepped between frames.
        const auto start = std::chrono::steady_clock::now();
        Rendering::DrawFrame();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        work.push_back(Rendering::LastFrame());
    }
    // The median, because a frame that redraws the still shadows counts their triangles too.
    std::ranges::sort(work, {}, &Rendering::Statistics::triangles);
    // The draw calls come from the frame with the median triangle count; they aren't a median of
    // their own.
    const Rendering::Statistics& usual = work[FRAMES / 2];
    // Sorted apart from the work, so the same index no longer means the same frame in both lists.
    std::ranges::sort(times);
    // The best twentieth says more than the median while the machine has other work.
    fmt::print("draw_calls: {}\ntriangles: {}\ndraw_best_ms: {:.1f}\ndraw_ms: {:.1f}\ndraw_p99_ms: {:.1f}\n",
               usual.drawCalls, usual.triangles, times[FRAMES / 20], times[FRAMES / 2],
               times[FRAMES * 99 / 100]);
}

class ShotCommand : public LabCommand {
    void Declare(LabOptions& options) override {
        options.Add("SCENE", subject,
                    "A scene; or models, templates and folders of models, with commas between them");
        options.Add("OUT", file, "The PNG file to write");
        options.Add("--x", x, "Puts the players and the camera here");
        options.Add("--seconds", seconds, "How long the scene runs first; by default until it has faded in");
        options.Add("--language", language, "en or ru");
        options.Add("--width", width, "Of the screen");
        options.Add("--height", height, "Of the screen");
        options.Add("--zoom", zoom, "Enlarges the middle of the picture");
        options.Add("--turn", showroom.yaw, "For models: their yaw");
        options.Add("--mood", showroom.mood, "For models: the template that lights them");
        options.Add("--time", timed, "Also prints what drawing costs, over the next 36 units");
    }

    void Run() override {
        if (language != "en" && language != "ru") throw std::runtime_error("--language expects en or ru");
        // Also keeps the divisions by zoom below from dividing by zero.
        if (zoom < 1) throw std::runtime_error("--zoom expects 1 or more");
        Window::EnsureOffscreen();
        Screen::SetSize(width, height);
        // A scene takes precedence over a template or folder of the same name.
        if (World::SceneExists(subject))
            World::LoadSceneNow(subject);
        else
            showroom.Open(subject);
        SetLanguage();
        Play();

        const Bitmap screen = Rendering::CaptureScreen();
        // At 1280 by 720 and zoom 2, the middle 640 by 360 is cut out from (320, 180) and enlarged
        // back to full size. A zoom that doesn't divide evenly gives a slightly smaller file: 1280
        // / 3 is 426, which becomes 1278.
        const int shownWidth = screen.width / zoom, shownHeight = screen.height / zoom;
        screen
            .Cropped((screen.width - shownWidth) / 2, (screen.height - shownHeight) / 2, shownWidth,
                     shownHeight)
            .Enlarged(zoom)
            .SavePng(file);
        if (timed) TimeFrames();
    }

    void SetLanguage() const {
        Localization::currentLang = language == "ru" ? Localization::Lang::RU : Localization::Lang::EN;
        // Without Persistence the static language alone counts; with it, the stored option has to
        // agree before the options are applied.
        if (!Persistence::Instance) return;
        Persistence::GetGameOptions().Language = ToInt(Localization::currentLang);
        Persistence::Instance->ApplyOptions();
    }

    void Play() const {
        const bool placed = !std::isnan(x);
        if (placed) MovePlayersTo(x);
        // Only the default time waits for the clock to start; the usual seconds then follow. An
        // explicit time, even 0, is run as given.
        if (seconds < 0)
            for (float waited = 0; Clock::Scale() == 0 && waited < LONGEST_LOADING_SECONDS;
                 waited += Clock::FRAME)
                World::RunFrame();
        RunSeconds(seconds < 0 ? USUAL_SECONDS : seconds);
        // The rail may hold the camera back.
        if (placed) MoveCameraTo(x);
    }

    std::string subject;
    std::string file;
    std::string language = "en";
    // NaN stands for "not given", since 0 and negative numbers are valid positions.
    float x = std::numeric_limits<float>::quiet_NaN();
    float seconds = -1;
    int width = 2 * Picture::WIDTH;
    int height = 2 * Picture::HEIGHT;
    int zoom = 1;
    bool timed = false;
    Showroom showroom;
};

const LabRegistration<ShotCommand> registration("shot",
                                                "Pictures a scene as a player sees it, or models on a lawn");

}  // namespace
