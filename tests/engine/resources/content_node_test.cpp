#include "engine/resources/content_node.h"

#include <gmock/gmock.h>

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
    const ContentNode rack = (*document)["rack"];
    ContentNode taken = std::move(*document);
    EXPECT_TRUE(document->IsNull());
    document.reset();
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

}  // namespace
