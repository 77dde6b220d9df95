/*
 * Loads the surface patterns on first use and finds them by name or by index. Index 0 is the blank
 * pattern "none", which is there before the file is read, and the entries of the file follow in
 * their order. An index has to fit in one byte, which limits the table to 256 patterns.
 */
#include "engine/render/model/patterns.h"

#include "engine/base/guard.h"
#include "engine/resources/content.h"
#include "engine/resources/read.h"

namespace {

struct PatternTable {
    std::vector<Pattern> patterns{Pattern()};
    StringMap<uint8_t> indices{{"none", 0}};
};

// Turns the size of a cell into cells per unit: (0.5, 0.25) becomes (2, 4). A size of zero or less
// gives 0 instead of a division by zero.
Vec2 PerUnit(Vec2 size) {
    return {size.x > 0 ? 1 / size.x : 0, size.y > 0 ? 1 / size.y : 0};
}

Pattern ReadPattern(const ContentNode& node) {
    node.AllowKeys(
        {"cells", "stagger", "joint", "vary", "top", "blots", "dark", "light", "specks", "flow", "ground"});
    // Holds the width and height of a speck's cell, then the share and the tone.
    const Vec4 specks = ReadOr(node["specks"], Vec4(0, 0, 0, 1));
    return {.cellsPerUnit = PerUnit(ReadOr(node["cells"], Vec2(0))),
            .stagger = ReadOr(node["stagger"], 0.f),
            .jointTone = ReadOr(node["joint"], 1.f),
            .vary = ReadOr(node["vary"], 0.f),
            .topTone = ReadOr(node["top"], 1.f),
            .blotsPerUnit = PerUnit(ReadOr(node["blots"], Vec2(0))),
            .dark = ReadOr(node["dark"], Vec2(0, 1)),
            .light = ReadOr(node["light"], Vec2(0, 1)),
            .specksPerUnit = PerUnit(Vec2(specks)),
            .speckShare = specks.z,
            .speckTone = specks.w,
            .flow = ReadOr(node["flow"], Vec2(0)),
            .ground = ReadOr(node["ground"], false) ? 1.f : 0.f};
}

const PatternTable& Table() {
    static const PatternTable loaded = [] {
        PatternTable table;
        Guarded("Patterns", "loading", [&] {
            const ContentNode file = ContentNode::Parse(Content::ReadFile("patterns.yaml"), "patterns.yaml");
            for (const ContentNode& entry : file.Entries()) {
                // With 255 patterns there is still room for index 255; at 256 the next index would
                // wrap to 0.
                if (table.patterns.size() > UINT8_MAX) entry.Fail("too many patterns");
                table.patterns.push_back(ReadPattern(entry));
                table.indices[entry.Key()] = static_cast<uint8_t>(table.patterns.size() - 1);
            }
        });
        return table;
    }();
    return loaded;
}

}  // namespace

std::span<const Pattern> Patterns::All() {
    return Table().patterns;
}

std::optional<uint8_t> Patterns::Find(std::string_view name) {
    const auto found = Table().indices.find(name);
    return found != Table().indices.end() ? std::optional(found->second) : std::nullopt;
}
