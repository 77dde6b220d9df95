/*
 * Answers questions about named layers from a table that is read from content on first use and
 * then kept. A layer's index is its place in the file, and also its bit in a mask.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/resources/content.h"

namespace {

struct LayerTable {
    std::vector<std::string> names;
    std::array<LayerMask, Layers::MAX_COUNT> met{};

    int IndexOf(std::string_view name) const {
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }
};

LayerTable ReadTable() {
    const ContentNode& layers = Content::Load("", "layers");
    LayerTable table;
    for (const ContentNode& layer : layers.Entries()) table.names.push_back(layer.Key());
    // Checked before the loop below, since `met` has 32 slots and shifting a 32-bit one by 32 is
    // undefined.
    if (table.names.size() > Layers::MAX_COUNT) layers.Fail("too many layers");
    for (const ContentNode& layer : layers.Entries()) {
        for (const ContentNode& other : layer.Items()) {
            const int a = table.IndexOf(layer.Key());
            const int b = table.IndexOf(other.Text());
            if (b < 0) other.Fail("unknown layer '" + other.Text() + "'");
            // Setting both bits lets one side declare the pair: if layer 3 lists layer 5, `met[3]`
            // gets bit 5 and `met[5]` gets bit 3.
            table.met[a] |= 1u << b;
            table.met[b] |= 1u << a;
        }
    }
    return table;
}

const LayerTable& Table() {
    static const LayerTable table = ReadTable();
    return table;
}

}  // namespace

int Layers::Index(std::string_view name) {
    const int index = Table().IndexOf(name);
    if (index < 0) throw std::out_of_range(fmt::format("unknown layer '{}'", name));
    return index;
}

std::string_view Layers::NameOf(int layer) {
    return Table().names.at(layer);
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) mask |= 1u << Index(name);
    return mask;
}

LayerMask Layers::MetBy(int layer) {
    return Table().met.at(layer);
}
