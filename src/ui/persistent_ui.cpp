#include "ui/persistent_ui.h"

#include "engine/ui/text.h"
#include "text/localization.h"

namespace {

constexpr float LEVEL_X = 7;
// Clear of the map's location panel.
constexpr float MAP_X = 131;

}  // namespace

void PersistentUI::Describe(TypeInfo<PersistentUI>& type) {
    type.Fields(MEMBER(NotificationText));
}
REGISTER_COMPONENT(PersistentUI);

void PersistentUI::OnCreate() {
    if (Instance) {
        SetEnabled(false);
        return World::Destroy(&Object());
    }
    Instance = this;
    World::KeepAcrossLoads(&Object());
    SetNotificationText("");
}

void PersistentUI::OnStep() {
    if (placedForScene != World::SceneLoadCount()) {
        placedForScene = World::SceneLoadCount();
        NotificationText->Transform().SetAnchoredX(World::SceneName() == "GlobalMap" ? MAP_X : LEVEL_X);
    }
    if (!notificationActive) {
        if (NotificationsQueue.empty()) return;
        const NotificationEntry& next = NotificationsQueue.front();
        SetNotificationText(Localization::GLS(next.mid, next.txt));
        notificationTimer = next.length;
        notificationActive = true;
        NotificationsQueue.pop_front();
    }
    notificationTimer -= Clock::STEP;
    if (notificationTimer > 0) return;
    SetNotificationText("");
    notificationActive = false;
}

void PersistentUI::ShowNotification(LocMID mid, std::string txt, float length) {
    if (Instance) Instance->NotificationsQueue.push_back({mid, length, std::move(txt)});
}

void PersistentUI::SetNotificationText(std::string txt) {
    if (!Instance) return;
    Instance->NotificationText->SetEnabled(!txt.empty());
    Instance->NotificationText->text = std::move(txt);
}
