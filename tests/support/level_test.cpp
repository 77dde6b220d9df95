/*
 * Supplies a script that records numbered events and a fixture with three voiced lines. The
 * constructor adds the clips and their table as test content, so it has to run before a scene uses
 * them; Place and SpawnDummy then work in the level's local coordinates.
 */
#include "support/level_test.h"

#include "engine/resources/content.h"

void LS_Recorder::Describe(TypeInfo<LS_Recorder>& type) {
    type.Inherits<LevelScript>();
    type.Handler("Event1", &LS_Recorder::Hear<1>);
    type.Handler("Event2", &LS_Recorder::Hear<2>);
    type.Handler("Event3", &LS_Recorder::Hear<3>);
    type.Handler("Event4", &LS_Recorder::Hear<4>);
    type.Handler("Event5", &LS_Recorder::Hear<5>);
    type.Handler("BerserkHitEvent", &LS_Recorder::Hear<BERSERK_HIT>);
}
REGISTER_COMPONENT(LS_Recorder);

LevelTest::LevelTest() {
    // One existing sound serves as all three clips, so the lines differ in text and name but not
    // in length.
    const std::string voice = Content::ReadFile("audio/Sounds/Library/WindGust.ogg");
    std::string rows;
    for (const char name : {'A', 'B', 'C'}) {
        AddContent(fmt::format("audio/EN/Test/{}.ogg", name), voice);
        rows += fmt::format(
            "- {{id: MM_Empty, speaker: Smith, clip: Test/{0}, en: Line {0}, ru: Реплика {0}}}\n", name);
    }
    AddContent("lines/test.yaml", rows);
}

void LevelTest::Place(float x, float z, int player) {
    Hero(player).Object().SetLocalPosition({x, 1.16f, z});
    RunSteps(3);
}

Ref<CharController> LevelTest::SpawnDummy(float x) {
    const Vec3 position = LevelSettings::SPT()->TransformPoint({x, 1.2f, 0});
    return LevelSettings::SpawnAICharacter(Template("test/bystanding_enemy"), position)
        ->GetComponent<CharController>();
}
