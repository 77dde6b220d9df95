/*
 * Decides whether a save record can be continued, and words the refusal for the log and for the
 * player.
 */
#include "menus/save_continuation.h"

#include "core/save/persistence.h"
#include "engine/scene/world.h"
#include "text/loc_mid.h"
#include "ui/persistent_ui.h"

namespace SaveContinuation {

std::string WhyNot(const PersData& record) {
    // Checked first, so that the scene name of an uninitialised record is never looked up.
    if (!record.inited) return "it is empty or of another save version";
    if (!World::SceneExists(record.currentScene))
        return fmt::format("it was saved in \"{}\", which is no scene of this game", record.currentScene);
    return {};
}

void Refuse(int slot, const PersData& record, float seconds) {
    // Slots count from 0 in code and from 1 in the log.
    Log::Warning("slot {} cannot be continued: {}", slot + 1, WhyNot(record));
    PersistentUI::ShowNotification(LocMID::MM_Notification_CannotContinue,
                                   "This save cannot be continued: this version has no such place.", seconds);
}

}  // namespace SaveContinuation
