#include "core/table_rows.h"

#include <fmt/format.h>

#include "engine/resources/content.h"
#include "text/loc_mid.h"
#include "text/localization.h"

namespace {

constexpr std::string_view TABLES = "tables";

}  // namespace

const ContentNode& LoadTable(std::string_view name) {
    // A table is always a file of its own, so the file is what its absence should name.
    if (!Content::Exists(TABLES, name))
        throw ContentError(fmt::format("{}/{}.yaml is missing", TABLES, name));
    return Content::Load(TABLES, name);
}

void Read(const ContentNode& node, LocString& text) {
    const std::span<const ContentNode> items = node.Items();
    if (items.size() != 2) node.Fail("expected [text id, \"English\"]");
    text = {ReadAs<LocMID>(items[0]), items[1].Text()};
}
