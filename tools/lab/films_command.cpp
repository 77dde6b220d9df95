/*
 * Turns each film script into one PNG sheet of small pictures, played by the real game under
 * scripted input. A script is read into frame numbers, a Take builds the stage and fighters for
 * it, and Record then alternates between running game frames and capturing a picture. The count of
 * landed blows gathers during recording, so the outcome can be checked only afterwards.
 */
#include <filesystem>

#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "combat_data/attack_id.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/virtual_devices.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/resources/content_check.h"
#include "engine/ui/canvas.h"
#include "engine/ui/flip_book.h"
#include "items/perks.h"
#include "lab/bot/outfit.h"
#include "lab/lab.h"
#include "players/my_action_input.h"
#include "players/player_spawnpoint.h"

namespace {

// The size of the FlipBook in ui/help/film.
constexpr int WIDTH = 208, HEIGHT = 124;
constexpr int COLUMNS = 5;
// Whole-number division: a film keeps the game's speed only if its picture rate divides 60. At 10
// pictures a second this would be 6.
constexpr int GAME_FRAMES_PER_PICTURE = 60 / FlipBook::FRAMES_PER_SECOND;
constexpr int FRAMES_TO_SETTLE = 40;
constexpr float TAP_SECONDS = 0.05f;

constexpr const char* STAGE = "Yard";
// A little further off than in play, so that a jump fits.
constexpr float CAMERA_SIZE = 7;
constexpr Vec3 CAMERA_POSITION{0, 2, -15};

// Rounds to the nearest frame, since a float quotient may fall just short of the whole number that
// is meant.
int FrameAt(float seconds) {
    return RoundToInt(seconds / Clock::FRAME);
}

struct Press {
    PadElement button;
    int firstFrame;
    int endFrame;
};

// The time and length become a first frame and the frame of release. With frames of 1/60 s, a
// press at 1 s with no length goes down on frame 60 and up on frame 63.
void Read(const ContentNode& node, Press& press) {
    const std::span<const ContentNode> items = node.Items();
    if (items.size() != 2 && items.size() != 3)
        node.Fail("expected [time, button] or [time, button, seconds]");
    const ElementInfo* element = Elements::Find(ControllerType::Joystick, items[1].Text());
    if (!element) items[1].Fail("expected a button of the pad");

    const float start = ReadAs<float>(items[0]);
    const float length = items.size() == 3 ? ReadAs<float>(items[2]) : TAP_SECONDS;
    press = {static_cast<PadElement>(element->index), FrameAt(start), FrameAt(start + length)};
}

/// A warrior, what his player presses, and perhaps a foe who stands and strikes on cue.
struct Script {
    float seconds = 3;
    float x = 0;
    std::vector<Perks> perks;
    std::vector<Press> presses;
    Template foe;
    float foeX = 0;
    std::vector<float> foeStrikes;
    /// How many blows the foe is meant to take.
    int hits = 0;

    static void Describe(TypeInfo<Script>& type) {
        type.Fields(MEMBER(seconds), MEMBER(x), MEMBER(perks), MEMBER(presses), MEMBER(foe), MEMBER(foeX),
                    MEMBER(foeStrikes), MEMBER(hits));
    }
    static Script Load(const std::string& name) { return ReadAs<Script>(Content::Load("films", name)); }
};

// The loaded scripts are dropped; loading alone makes a malformed one fail, without recording
// anything.
const ContentCheck filmCheck("films", [] {
    for (const std::string& name : Content::List("films")) Script::Load(name);
});

/// One performance of a script, in a fresh world.
class Take {
public:
    // The order matters: the record and the pad are ready before the stage loads, and Dress needs
    // the hero who is in the loaded stage. The settling frames come last and pass outside Act, so
    // they don't count towards the script's times.
    explicit Take(const Script& script) : script(script) {
        CastHero();
        World::LoadSceneNow(STAGE);
        Dress();
        for (int i = 0; i < FRAMES_TO_SETTLE; ++i) World::RunFrame();
    }

    // The length is rounded to whole rows, with at least one. At 10 pictures a second, 3.2 s would
    // make 6.4 rows, so 6 are recorded and the last 0.2 s is left out.
    Bitmap Record() {
        const int rows = std::max(1, RoundToInt(script.seconds * FlipBook::FRAMES_PER_SECOND / COLUMNS));
        Bitmap sheet(COLUMNS * WIDTH, rows * HEIGHT);
        for (int picture = 0; picture < rows * COLUMNS; ++picture) {
            for (int i = 0; i < GAME_FRAMES_PER_PICTURE; ++i) Act(picture * GAME_FRAMES_PER_PICTURE + i);
            const Bitmap middle = Rendering::CapturePicture().Cropped(
                (Picture::WIDTH - WIDTH) / 2, (Picture::HEIGHT - HEIGHT) / 2, WIDTH, HEIGHT);
            // Rows are counted back from the greatest y, so that the film starts in the top row.
            // In a sheet of 6 rows, picture 7 goes to column 2 at y = 4 * HEIGHT.
            sheet.Overlay(middle, picture % COLUMNS * WIDTH, (rows - 1 - picture / COLUMNS) * HEIGHT);
        }
        return sheet;
    }

    /// A change to the fighters' timing can leave a film showing a miss.
    void CheckOutcome(const std::string& name) const {
        // Call this after Record, which fills in the hits. The errors don't stop the run, but they
        // make the whole command fail in main.
        const CharController& hero = *PlayerSpawnpoint::GetPlayerCC(0);
        if (hero.CurrentLife < hero.MaxLife) Log::Error("film {}: the hero gets hurt", name);
        if (hits < script.hits) Log::Error("film {}: {} of {} blows land", name, hits, script.hits);
    }

private:
    void CastHero() const {
        PersData& record = BeginNewRecord(1);
        record.SetClass(CharClass::Warrior);
        for (const Perks perk : script.perks) record.AddPerk(perk);
        MyActionInput::AssignGamepadToPlayer(Input::Player(0), *Input::FindPad(pad.Id()));
    }

    // The following behaviour is switched off before the camera is placed by hand. The foe takes
    // the hero's height and depth, so both stand on one line; with no foe in the script, the
    // reference stays null.
    void Dress() {
        for (const Ref<Canvas>& canvas : World::FindComponents<Canvas>()) canvas->SetEnabled(false);
        CameraParentBehavior::Instance->SetEnabled(false);
        Camera::Main()->Size = CAMERA_SIZE;
        Camera::Main()->Object().SetPosition(CAMERA_POSITION);

        GameObject& hero = PlayerSpawnpoint::GetPlayerCC(0)->Object();
        const auto place = [&](float x) { return Vec3(x, hero.Position().y, hero.Position().z); };
        hero.SetPosition(place(script.x));
        if (!script.foe) return;
        foe = LevelSettings::SpawnAICharacter(script.foe, place(script.foeX))->GetComponent<CharController>();
    }

    // Input is set before the frame runs, so that the frame sees it. A hit is a drop in the foe's
    // life across one frame, so two blows landing in the same frame count as one.
    void Act(int frame) {
        for (const Press& press : script.presses) {
            if (frame == press.firstFrame) pad.Press(press.button);
            if (frame == press.endFrame) pad.Release(press.button);
        }
        for (const float time : script.foeStrikes) {
            if (frame == FrameAt(time)) foe->InputStrike(AttackId::Strike1);
            if (frame == FrameAt(time + TAP_SECONDS)) foe->InputStrike(AttackId::None);
        }
        const int foeLife = foe ? foe->CurrentLife : 0;
        World::RunFrame();
        if (foe && foe->CurrentLife < foeLife) ++hits;
    }

    // Only a reference: the script must outlive the take, as it does in Run.
    const Script& script;
    VirtualPad pad;
    Ref<CharController> foe;
    int hits = 0;
};

class FilmsCommand : public LabCommand {
    void Declare(LabOptions& options) override {
        options.Add("FOLDER", folder, "Where the pictures go");
        options.Add("FILM", names, "Of content/films; by default all");
    }

    void Run() override {
        Window::EnsureOffscreen();
        std::filesystem::create_directories(folder);
        for (const std::string& name : names.empty() ? Content::List("films") : names) {
            // A fresh world and the same seed for each film keep its result independent of the
            // films recorded before it.
            World::Reset();
            Random::Seed(1);
            const Script script = Script::Load(name);
            Take take(script);
            take.Record().SavePng(folder + "/" + name + ".png");
            take.CheckOutcome(name);
        }
    }

    std::string folder;
    std::vector<std::string> names;
};

const LabRegistration<FilmsCommand> registration("films",
                                                 "Records the how-to-play clips from scripted input");

}  // namespace
