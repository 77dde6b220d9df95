#pragma once

#include "support/game_test.h"

/// Writes what happens to it into one journal, as "Name.Hook".
class Probe : public Component {
public:
    int Number = 0;
    std::vector<int> Numbers;
    Ref<Probe> Friend;
    Ref<GameObject> Thing;
    /// Runs inside every hook, given the hook's name.
    std::function<void(std::string_view)> during;

    static void Describe(TypeInfo<Probe>& type);
    /// Hands over the journal and empties it.
    static std::string Journal() { return std::exchange(journal, ""); }

    void Note(std::string_view what);
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnStep() override { Note("Step"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    void Ping() { Note("Ping"); }
    void Count(int number) { Note("Count" + std::to_string(number)); }
    void Meet(Ref<Probe> other) { Note("Meet" + (other ? other->Object().name : "Nobody")); }

private:
    static inline std::string journal;
};

class SubProbe : public Probe {
public:
    static void Describe(TypeInfo<SubProbe>& type);
    void Ping() { Note("SubPing"); }
};

class ProbeTest : public GameTest {
protected:
    ProbeTest() { Clock::SetScale(1.2f); }

    /// Loads a scene and forgets what its probes have noted so far.
    void Load(const std::string& yaml) {
        LoadSceneText(yaml);
        Probe::Journal();
    }
};
