/*
 * Checks that the cooked, binary form of a content file stands in for its YAML without a visible
 * difference. Cook turns text into bytes, and Read gives back the tree only if those bytes are
 * whole and were made from the very text passed along; otherwise it gives nothing. The first tests
 * call these two directly, on the real content and on damaged bytes. The last goes through
 * Content::Load, where unusable bytes must lead to the YAML being parsed instead.
 */
#include "engine/resources/content_cooked.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/resources/content.h"
#include "support/game_test.h"

namespace {

constexpr const char* RACK = R"(
_shared: &shared {colour: green, size: 2}
rack:
  <<: *shared
  size: 3
  hooks: [1, 2, ~]
  note: |
    two
    lines
  empty:
  "quoted: key": "ünïcode"
shelf: *shared
)";

TEST(CookedContent, EveryContentFileGivesItsParsedTree) {
    const std::string content = SourceFolder() + "/content";
    const std::string built = ProgramFolder() + "/generated/cooked";
    for (const std::string& file : FilesIn(content, Descend::Yes)) {
        if (!file.ends_with(".yaml")) continue;
        const std::string yaml = *ReadWholeFile(content + "/" + file);
        const ContentNode parsed = ContentNode::Parse(yaml, file);
        const std::optional<ContentNode> cooked =
            CookedContent::Read(CookedContent::Cook(yaml, file), yaml, file);
        EXPECT_TRUE(cooked && *cooked == parsed) << file;
        // What the build made, unless the file has changed since.
        const std::optional<std::string> made = ReadWholeFile(built + "/" + CookedContent::PathOf(file));
        // Build output that is absent or was made from other text is passed over, so editing
        // content does not fail the test before the next build.
        if (!made || !CookedContent::MadeFrom(*made, yaml)) continue;
        const std::optional<ContentNode> fromBuild = CookedContent::Read(*made, yaml, file);
        EXPECT_TRUE(fromBuild && *fromBuild == parsed) << "the build's cooked " << file;
    }
}

TEST(CookedContent, AnythingButTheWholeFileOfTheseBytesIsRefused) {
    const std::string yaml = RACK;
    const std::string cooked = CookedContent::Cook(yaml, "rack.yaml");
    const ContentNode parsed = ContentNode::Parse(yaml, "rack.yaml");
    ASSERT_TRUE(CookedContent::Read(cooked, yaml, "rack.yaml") == parsed);
    // A single added space leaves the tree as it was, yet the cooked form is refused: it is tied
    // to the bytes of the text, not to their meaning.
    EXPECT_FALSE(CookedContent::Read(cooked, yaml + " ", "rack.yaml"));
    EXPECT_FALSE(
        CookedContent::Read(CookedContent::Cook(yaml + "post: 1\n", "rack.yaml"), yaml, "rack.yaml"));

    // A file whose nodes were cut or changed, with or without a checksum that was made to fit them: the nodes
    // are then read up to the end of the file and not past it.
    constexpr size_t HEADER = 32;
    // The last 8 of the 32 header bytes hold the fingerprint of all that follows, lowest byte
    // first. The file must have at least the full header, since substr throws when it starts past
    // the end.
    const auto withFittingChecksum = [](std::string file) {
        uint64_t checksum = CookedContent::FingerprintOf(std::string_view(file).substr(HEADER));
        for (size_t i = HEADER - 8; i < HEADER; ++i, checksum >>= 8)
            file[i] = static_cast<char>(checksum & 0xff);
        return file;
    };
    // The size stops one short of the whole file, so every length tried is a real cut and must be
    // refused, even when its checksum fits.
    for (size_t size = 0; size < cooked.size(); ++size) {
        const std::string cut = cooked.substr(0, size);
        EXPECT_FALSE(CookedContent::Read(cut, yaml, "rack.yaml")) << size;
        if (size >= HEADER) {
            EXPECT_FALSE(CookedContent::Read(withFittingChecksum(cut), yaml, "rack.yaml")) << size;
        }
    }
    for (size_t at = 0; at < cooked.size(); ++at) {
        // Flips the lowest and the highest bit of each byte in turn, the header's included.
        for (const char flip : {'\x01', '\x80'}) {
            std::string changed = cooked;
            changed[at] ^= flip;
            EXPECT_FALSE(CookedContent::Read(changed, yaml, "rack.yaml")) << at;
            // The result is left open, because a changed byte under a fitting checksum may still
            // form a valid tree, such as one with another letter. Read only has to return.
            if (at >= HEADER) CookedContent::Read(withFittingChecksum(changed), yaml, "rack.yaml");
        }
    }
}

// Points Content at a cooked folder inside the test's own storage. That setting belongs to Content
// and not to the fixture, so the destructor mounts the content anew.
class CookedContentTest : public GameTest {
protected:
    CookedContentTest() { Content::SetCookedFolder(Storage::Folder() + "/cooked"); }
    ~CookedContentTest() override { MountContent(); }
};

TEST_F(CookedContentTest, AFileWhoseCookedFormDoesNotFitIsParsed) {
    const std::string yaml = RACK;
    const std::string cooked = CookedContent::Cook(yaml, "things/rack.yaml");
    std::string corrupt = cooked;
    corrupt[cooked.size() / 2] ^= 0x20;
    const std::pair<const char*, std::string> cases[] = {
        {"fitting", cooked},
        {"stale", CookedContent::Cook("rack: {size: 3}", "things/rack.yaml")},
        {"truncated", cooked.substr(0, cooked.size() - 7)},
        {"corrupt", corrupt},
        {"empty", ""},
        {"not cooked", yaml},
    };
    AddContent("things/rack.yaml", yaml);
    const ContentNode parsed = ContentNode::Parse(yaml, "things/rack.yaml");
    for (const auto& [name, bytes] : cases) {
        Storage::Write("cooked/things/rack.yaml.cooked", bytes);
        // Without this, Load could answer with the tree kept from the previous case and never look
        // at the new bytes.
        Content::Forget("things/rack.yaml");
        const ContentNode& loaded = Content::Load("things", "rack");
        EXPECT_TRUE(loaded == parsed) << name;
        try {
            // `hooks` is a list, so asking for its text must throw. The message proves that file,
            // line and key are the same whether the tree was cooked or parsed.
            loaded["rack"]["hooks"].Text();
            ADD_FAILURE() << name;
        } catch (const ContentError& error) {
            EXPECT_STREQ(error.what(), "things/rack.yaml:6: hooks: expected a single value") << name;
        }
    }
}

}  // namespace
