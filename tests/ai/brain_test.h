#pragma once

#include "ai/ai_controller.h"
#include "core/level_settings.h"
#include "support/level_test.h"

/// A hero who stands at x = 0 in the yard and outlasts any test, and plain fighters with brains.
class BrainTest : public LevelTest {
protected:
    void EnterField() {
        EnterYard();
        Place(0);
        Hero().CurrentLife = Hero().MaxLife = 100000;
    }

    /// `components` is added to the fighter's template.
    Ref<AIController> Spawn(float x, float z, const std::string& components = "AIController: {}") {
        const std::string path = fmt::format("test/brain{}", ++templates);
        AddContent("templates/" + path + ".yaml",
                   "base: fighters/base\nlayer: AICollisionLayer\n"
                   "root: {CharController: {MaxLife: 500, CurrentLife: 500, CurrentWeapon: 4}}\n" +
                       components);
        const Vec3 place = LevelSettings::SPT()->TransformPoint({x, 1.2f, z});
        return LevelSettings::SpawnAICharacter(Template(path), place)->GetComponent<AIController>();
    }

    /// A corridor one lane wide, the hero in it, who cannot be hurt, and two brains coming at him along it:
    /// returns the second, who has no room to go round the first.
    Ref<AIController> SecondInACorridor() {
        EnterYard(R"(
children:
  - {base: markers/wall, at: [0, 0, 2], scale: [30, 6, 1]}
  - {base: markers/wall, at: [0, 0, -2], scale: [30, 6, 1]}
)");
        Place(0);
        Hero().CantBeAttacked = true;
        Spawn(3, 0);
        return Spawn(5, 0);
    }

    static Vec3 PlaceOf(const Ref<AIController>& brain) { return brain->Object().LocalPosition(); }
    static bool HeroIsHurt() { return Hero().CurrentLife < Hero().MaxLife; }

private:
    int templates = 0;
};
