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

    static Vec3 PlaceOf(const Ref<AIController>& brain) { return brain->Object().LocalPosition(); }
    static bool HeroIsHurt() { return Hero().CurrentLife < Hero().MaxLife; }

private:
    int templates = 0;
};
