/*
 * Picks between the English a caller passes and the table's Russian, then fills in the player's
 * keys.
 */
#include "text/localization.h"

#include "engine/base/phase.h"
#include "text/loc_mid.h"
#include "text/text_table.h"

namespace {
const PhaseHook resetHook(Phase::Reset, [] { Localization::currentLang = Localization::Lang::EN; });
}  // namespace

std::string Localization::GLS(LocMID id, std::string_view defaultText, KeyLocalizationType type,
                              int specificPlayer) {
    const bool translate = id != LocMID::MM_Empty && currentLang == Lang::RU;
    // Null here means English; a Russian row that holds an empty text is not null, so it replaces
    // the default.
    const std::string* russian = translate ? TextTable::Get().Russian(id) : nullptr;
    return ProcessText(russian ? std::string_view(*russian) : defaultText, type, specificPlayer);
}

std::string Localization::GetAudioFolder() {
    return currentLang == Lang::RU ? "RU/" : "EN/";
}
