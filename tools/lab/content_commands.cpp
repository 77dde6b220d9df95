/*
 * Two commands over the game's content: one validates it, the other prints the scene names.
 */
#include "engine/base/log.h"
#include "engine/resources/content.h"
#include "engine/scene/validation.h"
#include "lab/lab.h"

namespace {

class ValidateCommand : public LabCommand {
    void Declare(LabOptions& options) override { options.Add("SCENES", scenes, "Only these scenes"); }

    void Run() override {
        if (scenes.empty()) ValidateContent();
        for (const std::string& scene : scenes) ValidateScene(scene);
        // The validators hand back nothing here; the log's error count is the result, and main
        // takes its exit status from the same count.
        fmt::print("problems: {}\n", Log::ErrorCount());
    }

    std::vector<std::string> scenes;
};

class ScenesCommand : public LabCommand {
    void Run() override {
        for (const std::string& name : Content::List("scenes")) fmt::print("{}\n", name);
    }
};

const LabRegistration<ValidateCommand> validate("validate", "Loads all content and reports what is wrong");
const LabRegistration<ScenesCommand> scenes("scenes", "Lists the scenes");

}  // namespace
