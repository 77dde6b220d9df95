/*
 * Builds queue entries from the table of voiced lines, looked up by id or by clip path, with
 * FromRow turning either kind of result into an entry.
 */
#include "core/dialogue.h"

#include <fmt/format.h>

#include <stdexcept>

#include "text/loc_mid.h"
#include "text/voiced_lines.h"

namespace {

DialogQueueEntry FromRow(const VoicedLine* row, std::string_view wanted, float delay, int evtID) {
    // Must precede any read of the row; `wanted` only serves to name the failed lookup.
    if (!row) throw std::out_of_range(fmt::format("there is no voiced line {}", wanted));
    // Narrators and nameless enemies have a voice but no portrait.
    const HeroesEnum hero = EnumFromName<HeroesEnum>(row->speaker).value_or(HeroesEnum::None);
    return {hero, delay, evtID, row->id, row->en, row->clip};
}

}  // namespace

DialogQueueEntry DialogQueueEntry::Line(LocMID id, float delay, int evtID) {
    return FromRow(VoicedLines::Find(id), EnumName(id), delay, evtID);
}

DialogQueueEntry DialogQueueEntry::Line(std::string_view clip, float delay, int evtID) {
    return FromRow(VoicedLines::FindByClip(clip), clip, delay, evtID);
}
