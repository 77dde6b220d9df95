/*
 * Checks the ContentNode tree by itself, without a game around it. Parse turns text into nodes
 * that know their key and the place where they were written, and the tests read them back through
 * keys, Items and Text. They cover three promises: a node taken from a tree outlives it, wrong
 * access or input throws a ContentError naming file and line, and checking for repeated keys stays
 * quick in huge maps.
 */
#include "engine/resources/content_node.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

namespace {

TEST(ContentNode, CopiesStandOnTheirOwnAndMovesLeaveNothingBehind) {
    std::optional<ContentNode> document = ContentNode::Parse(R"(
base: &base {hooks: [1, 2, ~], colour: green}
rack:
  <<: *base
  size: 3
)",
                                                             "rack.yaml");
    // Copied before the document is moved away and destroyed, so the checks below fail if the copy
    // still leans on the original tree.
    const ContentNode rack = (*document)["rack"];
    ContentNode taken = std::move(*document);
    EXPECT_TRUE(document->IsNull());
    document.reset();
    // The assigned node lies inside the one being replaced, so the assignment must not destroy its
    // source before taking it over.
    taken = taken["base"];

    EXPECT_EQ(rack.Key(), "rack");
    EXPECT_EQ(rack["colour"].Text(), "green");
    ASSERT_EQ(rack["hooks"].Items().size(), 3u);
    EXPECT_TRUE(rack["hooks"].Items()[2].IsNull());
    EXPECT_EQ(rack["hooks"].Items()[1].Where().Text(), "rack.yaml:2");
    EXPECT_EQ(rack["size"].Where().Text(), "rack.yaml:5");
    EXPECT_EQ(taken.Key(), "base");
    EXPECT_EQ(taken["hooks"].Items()[0].Text(), "1");
    EXPECT_FALSE(taken == rack);

    const std::pair<std::function<void()>, const char*> failures[] = {
        {[&] { rack["size"].Items(); }, "rack.yaml:5: size: expected a list"},
        {[] { ContentNode::Parse("", "empty.yaml").Require("rack"); },
         "empty.yaml:1: expected the key 'rack'"},
        {[] {
             ContentNode::Scalar("3", {"made.yaml", 7}).Entries();
         },
         "made.yaml:7: expected a map of keys and values"},
        {[] { ContentNode::Parse("a: &a 1\nb: *a", "kept.yaml", ContentNode::Aliases::Refused); },
         "kept.yaml:2: this file may hold no alias"},
    };
    for (const auto& [fail, expected] : failures) {
        try {
            fail();
            ADD_FAILURE() << expected;
        } catch (const ContentError& error) {
            EXPECT_STREQ(error.what(), expected);
        }
    }
}

/// "k0: 0", "k1: 1" and so on, with `last` as the final key.
std::string ManyKeys(int count, const std::string& last) {
    std::string yaml;
    for (int i = 0; i < count; ++i) yaml += fmt::format("k{}: {}\n", i, i);
    return yaml + last + ": end\n";
}

TEST(ContentNode, AKeyIsFoundTwiceAmongHundredsOfThousandsInTimeThatGrowsWithTheirNumber) {
    const auto seconds = [](int count) {
        const std::string yaml = ManyKeys(count, "last");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ContentNode::Parse(yaml, "many.yaml").Entries().size(), count + 1u);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The quickest of three, as the machine may be busy.
    const double few = std::min({seconds(25'000), seconds(25'000), seconds(25'000)});
    const double many = std::min({seconds(100'000), seconds(100'000), seconds(100'000)});
    // Four times the keys should take about four times as long; comparing every key with every
    // other would take about sixteen times. The limit of 10 lies between, with room for noise.
    EXPECT_LT(many / few, 10) << few << " s, then " << many << " s";

    // The repeated key is one of the first and comes back as the very last, so it is found only if
    // all earlier keys are remembered.
    EXPECT_THROW(ContentNode::Parse(ManyKeys(200'000, "k7"), "many.yaml"), ContentError);
    // The same key in other maps, at any depth.
    const ContentNode nested = ContentNode::Parse("k: {k: {k: 1}, j: {k: 2}}\nj: {k: 3}", "nested.yaml");
    EXPECT_EQ(nested["k"]["j"]["k"].Text(), "2");
}

}  // namespace
