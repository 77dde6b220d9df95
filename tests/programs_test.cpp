#include <gmock/gmock.h>

#include "engine/platform/storage.h"
#include "support/process.h"

namespace {

TEST(RealPrograms, SayPlainlyWhyTheyCannotRun) {
    const Storage::Throwaway storage;
    Storage::Write("content/layers.yaml", "Default: []");
    Storage::Write("content/scenes/Bad.yaml", "name: Root\nCamera: {Sise: 3}");
    const std::string game = BuiltProgram("greenward");
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{game}, "no display was found"},
        {{"SDL_VIDEODRIVER=offscreen", "MESA_GLES_VERSION_OVERRIDE=2.0", game}, "offers no OpenGL ES 3"},
        {{game, "--content", "/nowhere"}, "the content folder /nowhere is missing"},
        {{game, "--scene", "Atlantis"}, "there is no scene called Atlantis"},
        {{game, "--sene", "Yard"}, "--sene"},
        {{BuiltProgram("greenward-lab"), "--content", Storage::Folder() + "/content", "validate", "Bad"},
         "scenes/Bad.yaml:2: Sise: Camera has no such field"},
    };
    for (auto [command, message] : cases) {
        command.insert(command.begin(), {"timeout", "60", "env", "-i", "HOME=" + Storage::Folder()});
        EXPECT_EQ(Process(command, "log").Wait(), EXIT_FAILURE) << message;
        EXPECT_THAT(*Storage::Read("log"), testing::HasSubstr(message));
    }
}

}  // namespace
