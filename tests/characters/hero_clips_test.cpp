/*
 * Poses a human model at the moment of each blow and checks that the blow is where the combat data
 * puts its hit box. The first test walks the clip tables of the heroes and weapon styles and looks
 * up a box for every AttackEvent; the second takes four superstrike swings and the box that
 * FighterClips derives from the clip. Poser writes the pose into the one shared model, so the
 * points must be read right after Apply.
 */
#include "characters/char_controller.h"
#include "characters/fighter_clips.h"
#include "characters/weapon_style_override.h"
#include "combat_data/data_set.h"
#include "core/qarn_resources.h"
#include "engine/animation/poser.h"
#include "support/game_test.h"

namespace {

/// Whether a weapon of this length, the free hand or the leading foot is inside the box, seen from the side.
bool Touches(GameObject& model, float weaponLength, const AttackCollision& box) {
    std::vector<Vec3> points{model.FindDescendant("LeftHand")->Position(),
                             model.FindDescendant("RightFoot")->Position()};
    // Five points stand for the whole weapon: a length of 1.1 gives 0, 0.275, 0.55, 0.825 and 1.1.
    // With length 0, as for the book, all five fall on the hand.
    for (float share : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        points.push_back(
            model.FindDescendant("RightHandSocket")->TransformPoint({0, 0, weaponLength * share}));
    }
    return std::ranges::any_of(points, [&](const Vec3& point) {
        // The model's forward z is matched with the box's x. The sizes count from the centre to
        // each side, so a box at 1 with size 0.5 covers 0.5 to 1.5.
        return std::abs(point.z - box.position.x) <= box.size.x &&
               std::abs(point.y - box.position.y) <= box.size.y;
    });
}

using HeroClipsTest = GameTest;

TEST_F(HeroClipsTest, EveryBlowIsInItsHitBoxWhenItLands) {
    const struct {
        std::string hero;
        std::string style;
        float weaponLength;
    } cases[] = {
        {"warrior", "", 1.1f}, {"rogue", "", 0.7f},  {"rogue", "knife", 0.5f},
        {"rogue", "saber", 1}, {"mage", "", 1.2f},   {"mage", "wand", 0.6f},
        {"mage", "book", 0},   {"archer", "", 0.7f}, {"archer", "bladebow", 0.8f},
    };
    const Ref<GameObject> model = World::Instantiate(Template("rigs/human"));
    Poser poser;
    for (const auto& each : cases) {
        const Template hero("heroes/" + each.hero);
        ClipTable clips = FighterClips::Of(*hero.Get());
        // The row in the attack table is the hero's own weapon unless a style replaces both the
        // clips and the row.
        int row = hero->GetComponent<CharController>()->CurrentWeapon;
        if (!each.style.empty()) {
            const Ref<WeaponStyleOverride> style =
                Template("styles/" + each.style)->GetComponent<WeaponStyleOverride>();
            clips = style->TableFor(ClipOverrides::Holder::Weapon);
            row = style->WeaponIDOverride;
        }
        // Superstrikes are left to the test below, which uses another source for the box.
        clips.erase(ClipSlot::Superstrike);
        for (const auto& [slot, clip] : clips) {
            // A slot may be listed without a clip.
            if (!clip) continue;
            for (const AnimationEvent& event : clip->events) {
                if (event.message != "AttackEvent") continue;
                poser.Apply(*model, *clip, event.time);
                // The event's integer is the attack's number within the row, so one clip with
                // several blows is checked against several boxes.
                EXPECT_TRUE(Touches(*model, each.weaponLength, DataSet::GetAttack(row, event.intParameter)))
                    << each.hero << " " << each.style << ": " << clip.Path() << ", attack "
                    << event.intParameter;
            }
        }
    }
}

TEST_F(HeroClipsTest, EverySuperstrikeIsInTheLibrarysBoxWhenItLands) {
    World::Instantiate(Template("kits/persistence"));
    const Ref<GameObject> model = World::Instantiate(Template("rigs/human"));
    Poser poser;
    // The other families throw, cast or shoot.
    const std::pair<Asset<AnimationClip>, float> swings[] = {
        {QarnResources::GetSpecialStrikeAnimation(WeaponSkin::Sword), 1.1f},
        {QarnResources::GetSpecialStrikeAnimation(WeaponSkin::Axe), 1},
        {QarnResources::GetSpecialStrikeAnimation(WeaponSkin::Mace), 0.8f},
        {QarnResources::GetSpecialAnimation(LibSpecialAnimation::WarShortswordSuperstrike), 0.7f},
    };
    for (const auto& [clip, weaponLength] : swings) {
        // Only the first blow of the clip is examined.
        const auto hit = std::ranges::find(clip->events, Name("AttackEvent"), &AnimationEvent::message);
        ASSERT_NE(hit, clip->events.end()) << clip.Path();
        poser.Apply(*model, *clip, hit->time);
        const Vec3 tip = model->FindDescendant("RightHandSocket")->TransformPoint({0, 0, weaponLength});
        // Throws if no box comes back for the clip, which fails the test.
        const AttackCollision box = FighterClips::SuperstrikeBox(*clip).value();
        EXPECT_NEAR(tip.y, box.position.y, box.size.y) << clip.Path();
        // Being inside is not enough here: the tip has to come within 0.6 of the far edge, so the
        // box reaches about as far as the weapon does.
        EXPECT_NEAR(tip.z, box.position.x + box.size.x, 0.6f) << clip.Path();
    }
}

}  // namespace
