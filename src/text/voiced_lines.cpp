/*
 * Answers both lookups from the shared TextTable, loading it on first use.
 */
#include "text/voiced_lines.h"

#include "text/text_table.h"

const VoicedLine* VoicedLines::Find(LocMID id) {
    return TextTable::Get().Line(id);
}

const VoicedLine* VoicedLines::FindByClip(std::string_view clip) {
    return TextTable::Get().LineOfClip(clip);
}
