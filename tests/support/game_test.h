#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/platform/storage.h"
#include "engine/scene/component.h"

/// A fresh world with seed 1, an empty storage folder, and the game's content with tests/content over it.
/// An error left in the log fails the test.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Adds a content file such as "templates/crate.yaml" for this test.
    void AddContent(const std::string& file, const std::string& text);
    /// Loads a scene written in place, and starts it.
    void LoadSceneText(const std::string& yaml);

    void RunFrames(int count);
    /// Runs frames until `count` more simulation steps have passed.
    void RunSteps(int count);
    /// Real seconds: 60 frames each.
    void RunSeconds(float seconds);
    /// Whether `done` came true within so many real seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 10);

    /// Every file in the storage folder and what it holds, to show that something wrote nothing there.
    static std::map<std::string, std::string> StoredFiles();

    /// Empties the error log and says whether any line held `text`.
    [[nodiscard]] bool TookError(std::string_view text);

    /// The component of the object with this name, active or not.
    template <class T>
    static Ref<T> Find(std::string_view name) {
        return World::Find(name, Search::IncludeInactive)->GetComponent<T>();
    }

private:
    Storage::Throwaway storage;
};
