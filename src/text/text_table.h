#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources/content_node.h"
#include "text/voiced_lines.h"

/// All of content/text/ and content/lines/, read on first use. A bad row is logged and left out.
class TextTable {
public:
    static const TextTable& Get();

    /// Null when the id has no row. A row may hold the empty text.
    const std::string* Russian(LocMID id) const;
    const VoicedLine* Line(LocMID id) const;
    const VoicedLine* LineOfClip(std::string_view clip) const;

    /// Logs whatever is missing, repeated or different between the languages.
    void Validate() const;

    /// The "{A}", "{START}" and so on that a text holds.
    static std::set<std::string> Placeholders(std::string_view text);

private:
    struct Row {
        LocMID id;
        std::string russian;
        SourceLocation where;
    };
    struct LineRow {
        VoicedLine line;
        SourceLocation where;
    };

    TextTable();
    void AddRow(const ContentNode& entry);
    void AddLine(const ContentNode& item);
    void ValidateLine(const LineRow& row) const;

    std::vector<Row> rows;
    std::vector<LineRow> lines;
    /// The first of `rows` for each id.
    std::unordered_map<LocMID, size_t> rowOf;
};
