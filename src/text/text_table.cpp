/*
 * Gathers the Russian of both content folders into rows, and the voiced lines also into lines. The
 * constructor reads everything, then indexes rows by id; lookups afterwards only read. Bad rows
 * are dropped while loading, whereas the content check runs Validate over what was kept and logs
 * what disagrees.
 */
#include "text/text_table.h"

#include <algorithm>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/phase.h"
#include "engine/resources/content_check.h"
#include "engine/resources/read.h"
#include "text/loc_mid.h"

namespace {

std::unique_ptr<TextTable> table;
// Frees the rows, so pointers from Russian, Line and LineOfClip must not outlive a reset; the next
// Get reads the content afresh.
const PhaseHook resetHook(Phase::Reset, [] { table.reset(); });
const ContentCheck textCheck("texts", [] { TextTable::Get().Validate(); });

void LoggingFailure(auto read) {
    try {
        read();
    } catch (const ContentError& error) {
        Log::ErrorOnce("{}", error.what());
    }
}

/// Calls `add` for each of the entries or items of each file in the folder.
void ForEachRow(std::string_view folder, auto rowsOf, auto add) {
    for (const std::string& file : Content::List(folder)) {
        // Failures are caught at two levels: a file that fails to load costs that file, a bad row
        // costs only itself. Exceptions other than ContentError pass through.
        LoggingFailure([&] {
            for (const ContentNode& row : (Content::Load(folder, file).*rowsOf)()) {
                LoggingFailure([&] { add(row); });
            }
        });
    }
}

LocMID IdNamed(const std::string& name, const ContentNode& place) {
    const std::optional<LocMID> id = EnumFromName<LocMID>(name);
    if (!id) place.Fail("unknown text id '" + name + "'");
    return *id;
}

}  // namespace

const TextTable& TextTable::Get() {
    if (!table) table.reset(new TextTable());
    return *table;
}

TextTable::TextTable() {
    // Lines go first: where both folders give an id its Russian, try_emplace below keeps the
    // voiced line's.
    ForEachRow("lines", &ContentNode::Items, [this](const ContentNode& item) { AddLine(item); });
    ForEachRow("text", &ContentNode::Entries, [this](const ContentNode& entry) { AddRow(entry); });
    for (size_t i = 0; i < rows.size(); ++i) rowOf.try_emplace(rows[i].id, i);
}

void TextTable::AddRow(const ContentNode& entry) {
    rows.push_back({IdNamed(entry.Key(), entry), entry.Text(), entry.Where()});
}

void TextTable::AddLine(const ContentNode& item) {
    item.AllowKeys({"id", "speaker", "voice", "clip", "en", "ru"});
    const VoicedLine line{IdNamed(item.Require("id").Text(), item), item.Require("speaker").Text(),
                          item.Require("clip").Text(), item.Require("en").Text(),
                          ReadOr<std::string>(item["ru"], "")};
    // Asked before this line is added, or Line would find the line itself. If the first line of an
    // id has no Russian, a later one's is not put in rows.
    const bool isFirstOfId = line.id != LocMID::MM_Empty && !Line(line.id);
    if (isFirstOfId && !line.ru.empty()) rows.push_back({line.id, line.ru, item.Where()});
    lines.push_back({line, item.Where()});
}

const std::string* TextTable::Russian(LocMID id) const {
    const auto found = rowOf.find(id);
    return found == rowOf.end() ? nullptr : &rows[found->second].russian;
}

const VoicedLine* TextTable::Line(LocMID id) const {
    const auto found = std::ranges::find_if(lines, [&](const LineRow& row) { return row.line.id == id; });
    return found == lines.end() ? nullptr : &found->line;
}

const VoicedLine* TextTable::LineOfClip(std::string_view clip) const {
    const auto found = std::ranges::find_if(lines, [&](const LineRow& row) { return row.line.clip == clip; });
    return found == lines.end() ? nullptr : &found->line;
}

std::set<std::string> TextTable::Placeholders(std::string_view text) {
    std::set<std::string> found;
    // "Press {A}" gives "{A}": open is 6, close is 8, the length 3. A brace that is never closed
    // gives nothing, and the set ignores order and repeats.
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close != std::string_view::npos) found.emplace(text.substr(open, close - open + 1));
    }
    return found;
}

void TextTable::Validate() const {
    for (const Row& row : rows) {
        // The lookup cannot fail, as the constructor indexed every row; a row that is not the
        // indexed one is a repeat.
        const Row& first = rows[rowOf.at(row.id)];
        if (&first == &row) continue;
        Log::Error("{}: {} already has its Russian at {}", row.where.Text(), EnumName(row.id),
                   first.where.Text());
    }
    for (const LineRow& row : lines) ValidateLine(row);
}

void TextTable::ValidateLine(const LineRow& row) const {
    const VoicedLine& line = row.line;
    const auto complain = [&](std::string_view problem) {
        Log::Error("{}: {} {}", row.where.Text(), EnumName(line.id), problem);
    };
    if (line.ru.empty()) {
        complain("has no Russian");
    } else if (Placeholders(line.en) != Placeholders(line.ru)) {
        complain("has other placeholders in Russian than in English");
    }
    // Line cannot return null here, since this very row is in lines.
    if (line.id != LocMID::MM_Empty && Line(line.id)->ru != line.ru) {
        complain("shares its id with another line, but not its Russian");
    }
    // Compares addresses: the first line with a clip finds itself, each later one finds the first
    // and complains.
    if (LineOfClip(line.clip) != &line) complain("shares its clip with another line");
    for (const char* folder : {"EN/", "RU/"}) {
        if (!AudioClip::Exists(folder + line.clip))
            complain(fmt::format("has no voice {}{}", folder, line.clip));
    }
}
