/*
 * Gives each test a newly reset world and checks the error log when it ends. The constructor
 * restores the usual content roots before it resets and seeds, which also drops a folder that an
 * earlier test added. The Run methods move time on through World::RunFrame, counting in frames,
 * steps or seconds.
 */
#include "support/game_test.h"

#include <filesystem>
#include <fstream>

#include "engine/base/random.h"
#include "engine/platform/folders.h"
#include "engine/resources/content.h"
#include "engine/resources/content_table.h"

namespace {

constexpr const char* ADDED_CONTENT = "added_content";

std::vector<std::string> TestRoots() {
    MountContent();
    std::vector<std::string> roots = Content::Roots();
    // Earlier roots take precedence, so the tests' own files stand before the game's.
    roots.insert(roots.begin(), SourceFolder() + "/tests/content");
    return roots;
}

const std::vector<std::string>& UsualRoots() {
    static const std::vector<std::string> roots = TestRoots();
    return roots;
}

}  // namespace

GameTest::GameTest() {
    Log::SetThreshold(LogLevel::Error);
    Content::SetRoots(UsualRoots());
    // As the programs do, once the content is mounted.
    [[maybe_unused]] static const bool tablesLoaded = (ContentTable::LoadAll(), true);
    World::Reset();
    Random::Seed(1);
    // Errors logged up to here are dropped, so that they do not count against this test.
    Log::TakeErrors();
}

GameTest::~GameTest() {
    // Comes before the log is read, so errors from tearing down the scene count too. The storage
    // folder still exists, since members are destroyed after this body.
    World::Reset();
    for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "logged error: " << error;
}

void GameTest::AddContent(const std::string& file, const std::string& text) {
    Storage::Write(std::string(ADDED_CONTENT) + "/" + file, text);
    std::vector<std::string> roots = UsualRoots();
    roots.insert(roots.begin(), Storage::Folder() + "/" + ADDED_CONTENT);
    Content::SetRoots(roots);
    // Without this, a version of the file read earlier could still be served.
    Content::Forget(file);
}

void GameTest::LoadSceneText(const std::string& yaml) {
    AddContent("scenes/Test.yaml", yaml);
    World::LoadSceneNow("Test");
}

void GameTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) World::RunFrame();
}

void GameTest::RunSteps(int count) {
    const int goal = Clock::StepCount() + count;
    // Ten times the expected time and ten seconds more, so slowed time still gets there while
    // stopped time fails instead of looping forever.
    const float ampleSeconds = count * Clock::STEP * 10 + 10;
    ASSERT_TRUE(RunUntil([goal] { return Clock::StepCount() >= goal; }, ampleSeconds)) << "time stands still";
}

void GameTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / Clock::FRAME));
}

bool GameTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame, so one that already holds runs none. It is called
    // once more at the end and must still hold then.
    for (int frames = RoundToInt(seconds / Clock::FRAME); frames > 0 && !done(); --frames) World::RunFrame();
    return done();
}

bool GameTest::TookError(std::string_view text) {
    // Takes the lines without a match out of the log as well.
    return std::ranges::any_of(Log::TakeErrors(),
                               [text](const std::string& line) { return line.find(text) != line.npos; });
}

std::map<std::string, std::string> GameTest::StoredFiles() {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Storage::Folder())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        found[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return found;
}
