/*
 * Checks how scene and template files become objects, and what is reported when they are wrong.
 * The tests add templates, sprites or scenes as content, then either load a scene and inspect its
 * Probe components and tagged objects, or validate a scene and read the error log. Log::TakeErrors
 * hands over the errors gathered so far, so each check speaks for the validation just before it.
 */
#include <gmock/gmock.h>

#include "engine/scene/probe.h"
#include "engine/scene/validation.h"

namespace {

using ContentTest = ProbeTest;

// The plain cart shows what the template gives by itself; the Wagon inherits from it and overrides
// parts. Links must lead into the same instance: the Wagon's Friend is its own Wheel, whose "@."
// leads back to the Wagon. Moving that Wheel to y = 1 may not move the one in the plain cart.
TEST_F(ContentTest, TemplatesInheritOverrideAndKeepTheirOwnLinks) {
    AddContent("templates/test/parts.set.yaml", R"(
cart:
  Probe: {Number: 1, Numbers: [1, 2], Friend: "@Wheel", Thing: "@Flag"}
  children: [{name: Wheel, Probe: {Friend: "@."}}, {name: Flag}]
)");
    Load(R"(
children:
  - {base: test/cart}
  - name: Wagon
    base: test/cart
    SubProbe: {Numbers: [9], Thing: test/cart}
    with: {Wheel: {at: [0, 1, 0]}, Flag: remove}
)");
    const Ref<Probe> wagon = Find<Probe>("Wagon");
    EXPECT_TRUE(wagon.As<SubProbe>());
    // SubProbe takes the place of the inherited Probe instead of joining it. It keeps Number 1,
    // but its list [9] replaces [1, 2] and is not appended.
    EXPECT_EQ(wagon->Object().Components().size(), 1u);
    EXPECT_EQ(wagon->Number, 1);
    EXPECT_EQ(wagon->Numbers, std::vector{9});
    EXPECT_TRUE(wagon->Thing->IsTemplate());
    // Flag is removed, which leaves only Wheel. The inherited link to Flag is overridden too, so
    // Thing now leads to a template.
    EXPECT_EQ(wagon->Object().ChildCount(), 1);
    EXPECT_EQ(wagon->Friend->Object().Position().y, 1);
    EXPECT_EQ(wagon->Friend->Friend, wagon);
    EXPECT_EQ(Find<Probe>("cart")->Friend->Object().Position().y, 0);
}

TEST_F(ContentTest, RowsAndScattersAreTheSameForOneSeed) {
    AddContent("templates/post.yaml", "tag: Post");
    const auto places = [this](const std::string& pattern) {
        Load("children: [" + pattern + "]");
        std::vector<Vec3> found;
        for (const Ref<GameObject>& post : World::FindAllWithTag("Post")) found.push_back(post->Position());
        return found;
    };
    // Both ends of the row get a post: from 0 to 4 at every 2 gives x = 0, 2 and 4.
    EXPECT_EQ(places("row: {of: [post], from: [0, 0, 4], to: [4, 0, 4], every: 2}"),
              (std::vector<Vec3>{{0, 0, 4}, {2, 0, 4}, {4, 0, 4}}));

    const std::string scatter = "scatter: {of: [post], area: [[0, -7], [60, -3]], count: 50, seed: ";
    const std::vector<Vec3> scattered = places(scatter + "8}");
    ASSERT_EQ(scattered.size(), 50u);
    // The area's corners are x and z, and y must be exactly 0. The extra parentheses are needed
    // because the preprocessor would split the macro's argument at the commas inside the braces.
    for (const Vec3& place : scattered) EXPECT_TRUE((Bounds{{0, 0, -7}, {60, 0, -3}}.Contains(place)));
    EXPECT_EQ(scattered, places(scatter + "8}"));
    EXPECT_NE(scattered, places(scatter + "9}"));
}

// The template shows a sprite that is itself a picture of that template. Validation has to come to
// an end on this circle and report nothing.
TEST_F(ContentTest, ATemplateMayShowItsOwnPortrait) {
    AddContent("sprites/likeness.yaml", "{template: sitter, size: 16}");
    AddContent("templates/sitter.yaml", "SpriteRenderer: {Sprite: likeness}");
    AddContent("scenes/Studio.yaml", "children: [{base: sitter}]");
    ValidateScene("Studio");
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

TEST_F(ContentTest, BadContentGivesOneLineWithItsPlace) {
    AddContent("templates/loop.yaml", "name: Loop\nbase: loop");
    AddContent("templates/shattered.yaml", "name: Shards\nProbe: {Number: [1}");
    const std::pair<const char*, const char*> cases[] = {
        {"Probe: {Numbr: 1}", "scenes/Bad.yaml:2: Numbr: Probe has no such field"},
        {"Probe: {Number: 1.5}", "scenes/Bad.yaml:2: Number: expected a whole number, found '1.5'"},
        {"Prob: {}", "scenes/Bad.yaml:2: Prob: unknown component"},
        {"Probe: {Friend: '@Nobody'}", "scenes/Bad.yaml:2: Friend: dead link"},
        {"Probe: {Thing: nowhere}", "scenes/Bad.yaml:2: Thing: there is no template"},
        {"position: [1, 2, 3]", "scenes/Bad.yaml:2: position: unknown key"},
        {"scale: [1, 2]", "scenes/Bad.yaml:2: scale: expected a list of 3"},
        {"layer: Attic", "scenes/Bad.yaml:2: layer: unknown layer 'Attic'"},
        {"name: Again", "scenes/Bad.yaml:2: the key 'name' stands twice"},
        {"base: loop", "templates/loop.yaml:2: base: the template 'loop' inherits from itself"},
        {"children: [{name: A]", "scenes/Bad.yaml:2: broken YAML"},
        {"Probe: {Thing: shattered}", "templates/shattered.yaml:2: broken YAML"},
    };
    for (const auto& [line, expected] : cases) {
        AddContent("scenes/Bad.yaml", fmt::format("name: Root\n{}", line));
        ValidateScene("Bad");
        EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::StartsWith(expected)));
    }
}

}  // namespace
