#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <chrono>

#include "core/level_settings.h"
#include "engine/platform/window.h"
#include "engine/render/rendering.h"
#include "engine/resources/content.h"
#include "lab/bot/playthrough.h"
#include "lab/lab.h"

namespace {

constexpr int SECOND = 60;

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> times, size_t percent) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() * percent / 100];
}

/// From the window to the first picture with any light in it, as the game goes: the boot scene passes on to
/// the title, whose first picture is black; the fade lets light into the second, once the title's looks are
/// ready.
void MeasureStart() {
    const double time = MillisecondsOf([] {
        Window::EnsureOffscreen();
        World::LoadSceneNow("LangSelect");
        for (int frame = 0, pictures = 0; pictures < 2 && frame < SECOND; ++frame) {
            World::RunFrame();
            if (World::SceneRequested()) continue;
            Rendering::DrawFrame();
            Rendering::WarmUpFor(Rendering::WARM_UP_EACH_PICTURE);
            ++pictures;
        }
    });
    fmt::print("start_ms: {:.0f}\n", time);
    World::Reset();
}

/// Where the `i`th enemy of a crowd stands: the first twelve in a line across the yard, the next ones
/// just beside them, so that nobody starts inside another.
Vec3 CrowdPlace(int i) {
    constexpr int ROW = 12;
    return LevelSettings::SPT()->TransformPoint(
        {-8 + 1.3f * (i % ROW) + 0.43f * (i / ROW), 1.2f, i % 3 - 1.f});
}

/// Two heroes against a crowd of enemies, with everybody's life kept up so that the fight never thins out.
/// Returns the mean step in milliseconds.
double MeasureFight(int enemies) {
    constexpr std::array ENEMIES{"enemies/infant", "enemies/strongman", "enemies/archer", "enemies/sailor"};
    Playthrough run({.from = "Yard", .players = 2, .difficulty = 1, .level = 10});
    World::RunFrame();
    for (int i = 0; i < enemies; ++i)
        LevelSettings::SpawnAICharacter(Template(ENEMIES[i % ENEMIES.size()]), CrowdPlace(i));
    std::vector<double> times;
    for (int frame = 0; frame < 60 * SECOND; ++frame) {
        for (const Ref<CharController>& fighter : CharController::All())
            fighter->CurrentLife = fighter->MaxLife;
        run.PressButtons();
        times.push_back(MillisecondsOf(World::RunFrame));
        run.Observe();
    }
    World::Reset();
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

/// The option takes every word after it, scene names too, so a word that is no number is told of at once.
std::vector<int> CrowdSizes(const std::vector<std::string>& words) {
    std::vector<int> sizes;
    for (const std::string& word : words) {
        int enemies = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), enemies);
        if (error != std::errc() || end != word.data() + word.size() || enemies < 0)
            throw std::runtime_error(fmt::format(
                "--enemies: '{}' is not a number of enemies; name the scenes before the option", word));
        sizes.push_back(enemies);
    }
    return sizes;
}

/// The scenes in subfolders are left out.
bool IsPlayable(const std::string& scene) {
    return scene.find('/') == scene.npos;
}

struct SceneCost {
    std::string scene;
    double load = 0;
    double median = 0;
    double p99 = 0;
    /// Resident memory once the scene has been left.
    long afterMib = 0;
    /// How long the bot played it.
    double seconds = 0;
};

long ResidentMib() {
    long pages = 0, resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

/// The bot plays the scene, and one second in every six is drawn and timed.
SceneCost MeasureScene(const std::string& scene) {
    constexpr int LONGEST_PLAY = 90 * SECOND;
    // A mission is played as the board offers it, without challenges: one that makes the heroes fall at
    // the first blow would leave before its heaviest part.
    Playthrough run({.from = scene, .players = 2, .level = 10, .challenges = 0});
    SceneCost cost{scene, MillisecondsOf(World::RunFrame)};
    std::vector<double> times;
    for (int frame = 0; frame < LONGEST_PLAY && World::SceneName() == scene; ++frame) {
        run.Observe();
        run.PressButtons();
        const int beat = frame % (6 * SECOND);
        const double time = MillisecondsOf([beat] {
            World::RunFrame();
            if (beat <= SECOND) Rendering::DrawFrame();
        });
        // As in the game, the scene's looks are readied once its first picture is shown; that is loading too.
        if (frame == 0) cost.load += MillisecondsOf(Rendering::WarmUp);
        // The first picture after a gap has the whole gap's scenery to catch up on.
        if (beat > 0 && beat <= SECOND && World::SceneName() == scene) times.push_back(time);
        if (World::SceneName() == scene) cost.seconds += Clock::FRAME;
    }
    World::Reset();
    cost.afterMib = ResidentMib();
    cost.median = Percentile(times, 50);
    cost.p99 = Percentile(times, 99);
    return cost;
}

class BenchCommand : public LabCommand {
    void Declare(LabOptions& options) override {
        options.Add("SCENES", scenes, "Only these scenes");
        options.Add("--each", each, "Also a line for each scene");
        options.Add("--enemies", crowds, "Also the step against so many enemies, for each number given");
    }

    void Run() override {
        const std::vector<int> crowdSizes = CrowdSizes(crowds);
        // With no scene played there would be no worst one to tell of.
        if (!scenes.empty() && std::ranges::none_of(scenes, IsPlayable))
            throw std::runtime_error("none of the scenes named is played: those in subfolders are left out");
        MeasureStart();
        const double step = MeasureFight(12);
        fmt::print("step_ms: {:.3f}\nsim_speed: {:.0f}\n", step, 1000.0 / SECOND / step);
        for (const int enemies : crowdSizes)
            fmt::print("step_ms_{}: {:.3f}\n", enemies, enemies == 12 ? step : MeasureFight(enemies));
        if (scenes.empty()) scenes = Content::List("scenes");
        std::erase_if(scenes, std::not_fn(IsPlayable));

        std::vector<SceneCost> costs;
        for (const std::string& scene : scenes) {
            const SceneCost& cost = costs.emplace_back(MeasureScene(scene));
            if (each)
                fmt::print("{}: load {:.0f}, frame {:.1f}, p99 {:.1f}, then {} MiB, over {:.0f} s\n", scene,
                           cost.load, cost.median, cost.p99, cost.afterMib, cost.seconds);
        }
        const auto printWorst = [&](const char* name, double SceneCost::*figure) {
            const SceneCost worst = std::ranges::max(costs, {}, figure);
            fmt::print("{0}: {1:.1f}\n{0}_scene: {2}\n", name, worst.*figure, worst.scene);
        };
        printWorst("frame_ms", &SceneCost::median);
        printWorst("frame_p99_ms", &SceneCost::p99);
        printWorst("scene_load_ms", &SceneCost::load);

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        fmt::print("peak_rss_mib: {}\n", usage.ru_maxrss / 1024);
    }

    std::vector<std::string> scenes;
    std::vector<std::string> crowds;
    bool each = false;
};

const LabRegistration<BenchCommand> registration("bench", "Measures steps, frames, loading and memory");

}  // namespace
