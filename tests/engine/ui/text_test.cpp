/*
 * Checks how marked-up text is parsed into characters with optional colors, how those are broken
 * into lines, and how a Text component measures the result. Plain and LayOut reduce the first two
 * steps to one call each: one keeps the character codes alone, the other lays out the body font at
 * size 11. The wrapping tests take their widths from other layouts in the same font, so they do
 * not hang on its exact metrics.
 */
#include "engine/ui/text.h"

#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"
#include "support/game_test.h"

namespace {

using TextTest = GameTest;

std::u32string Plain(std::string_view text) {
    std::u32string plain;
    for (const RichCharacter& character : ParseRichText(text)) plain += character.code;
    return plain;
}

// A width of 0 means no wrapping.
TextLayout LayOut(std::string_view text, float width = 0) {
    return TextLayout::Of(text, *Asset<Font>("body"), 11, 1, width);
}

TEST_F(TextTest, OnlyWellFormedTagsAreTakenOut) {
    // Tags with too few digits, without an end or without a start stay as text, and each broken
    // UTF-8 sequence becomes one '?': the two bytes e2 96 give one together. The last literal is
    // split because the letter a would otherwise be read as part of the hex escape before it.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"<color=red>Ёж</color> ▲", U"Ёж ▲"},
        {"press <- or <color=#12>", U"press <- or <color=#12>"},
        {"</color>a<color=#102030", U"a<color=#102030"},
        {"\xd0"
         "a\xff\xe2\x96",
         U"?a??"},
    };
    for (const auto& [text, plain] : cases) EXPECT_TRUE(Plain(text) == plain) << text;
}

TEST_F(TextTest, ColorsNest) {
    const auto characters = ParseRichText("<color=#ff000000>a<color=#0000ff>b</color>c</color>d");
    ASSERT_EQ(characters.size(), 4u);
    // Eight digits include alpha, here 00.
    EXPECT_EQ(characters[0].color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(characters[1].color, Colors::Blue);
    EXPECT_EQ(characters[2].color, characters[0].color);
    EXPECT_FALSE(characters[3].color);
}

TEST_F(TextTest, LinesBreakAtBlanksOrInsideOverlongWords) {
    const float width = LayOut("один два").size.x;
    const auto lettersByLine = [&](std::string_view text) {
        std::vector<size_t> counts;
        for (const TextLayout::Line& line : LayOut(text, width).lines) counts.push_back(line.letters.size());
        return counts;
    };
    // Seven letters, not eight: blanks are not counted.
    EXPECT_EQ(lettersByLine("один два"), (std::vector<size_t>{7}));
    EXPECT_EQ(lettersByLine("один <color=red>два</color>   три\n\nя"), (std::vector<size_t>{7, 3, 0, 1}));
    EXPECT_EQ(lettersByLine("один J / L"), (std::vector<size_t>{4, 3}));
    EXPECT_LE(LayOut("достопримечательность", width).size.x, width);
    // A line takes at least one letter even when none fits.
    EXPECT_EQ(LayOut("abc", 1).lines.size(), 3u);
}

// The advance lets a picture follow a text's trailing blanks; the layout itself does not see them.
TEST_F(TextTest, OnlyTheAdvanceCountsTrailingBlanks) {
    const int blank = Asset<Font>("body")->GlyphOf(U' ', 11).advance;
    const float wrap = LayOut("один").size.x;
    struct Case {
        std::string_view text, trimmed;
        // Trailing blanks that the advance should include; it is 0 where they stand before a line
        // break or in wrapped text.
        int blanks;
        float width;
    };
    const Case cases[] = {
        {"for    1      ", "for    1", 6, 0},
        {"<color=#ffd868>Axe</color>  ", "Axe", 2, 0},
        {"a   \nlonger line", "a\nlonger line", 0, 0},
        {"один два  ", "один два", 0, wrap},
        {"plain", "plain", 0, 0},
    };
    for (const auto& [text, trimmed, blanks, width] : cases) {
        const TextLayout laidOut = LayOut(text, width), reference = LayOut(trimmed, width);
        EXPECT_EQ(laidOut.size, reference.size) << text;
        ASSERT_EQ(laidOut.lines.size(), reference.lines.size()) << text;
        for (size_t i = 0; i < laidOut.lines.size(); ++i) {
            EXPECT_EQ(laidOut.lines[i].width, reference.lines[i].width) << text;
            EXPECT_EQ(laidOut.lines[i].letters.size(), reference.lines[i].letters.size()) << text;
        }
        EXPECT_EQ(laidOut.advance, static_cast<int>(reference.size.x) + blanks * blank) << text;
    }
}

TEST_F(TextTest, EveryFontHasTheSignsOfKeyNames) {
    for (const char* name : {"small", "body", "bold", "heading", "title"}) {
        const Font& font = *Asset<Font>(name);
        // A character the fonts are expected to lack, whose box is therefore that of the glyph
        // shown for missing ones; a sign with a box of the same size counts as missing.
        const Vec2 missing = font.GlyphOf(U'\u4e00', font.Size()).box.Size();
        for (const char32_t sign : std::u32string_view(U"▲■ё")) {
            const Glyph& glyph = font.GlyphOf(sign, font.Size());
            EXPECT_TRUE(glyph.page && glyph.box.Size() != missing) << name << " " << static_cast<int>(sign);
        }
        // The drawn hand, which happens to be as large as the bold face's box for a missing glyph.
        EXPECT_EQ(font.GlyphOf(U'¤', font.Size()).box.Size(), Vec2(7, 8)) << name;
    }
}

TEST_F(TextTest, HiddenTextMeasuresAtOnceAndShrinksToFit) {
    LoadSceneText("children: [{name: Label, active: false, RectTransform: {size: [60, 24]}, Text: {}}]");
    const Ref<Text> label = Find<Text>("Label");
    EXPECT_EQ(label->PreferredHeight(), 0);
    label->text = "several short words";
    EXPECT_GT(label->PreferredWidth(), 60);
    // 26 exceeds the rectangle's height of 24, hence the overflow; no frame has run, so measuring
    // cannot wait for one.
    EXPECT_EQ(label->PreferredHeight(), 26);
    EXPECT_TRUE(label->Overflows());
    label->shrink = true;
    EXPECT_FALSE(label->Overflows());
    label->lineSpacing = 0.7f;
    EXPECT_EQ(label->PreferredHeight(), 22);
}

}  // namespace
