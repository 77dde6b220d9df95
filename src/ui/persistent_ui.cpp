/*
 * Shows queued messages one at a time on a text line that outlives scene loads. ShowNotification
 * adds to the queue of the one Instance, and OnStep takes the front entry, translates it, counts
 * its time down and blanks the line. The step also moves the line to the place that the current
 * scene calls for.
 */
#include "ui/persistent_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "text/localization.h"

namespace {

constexpr float LEVEL_X = 7;
// Clear of the map's location panel.
constexpr float MAP_X = 131;
// The main menu's panels stand over the usual place: there the line goes below them, and is drawn over
// them in case one reaches so far.
constexpr Vec2 MENU_PLACE(7, 4);
constexpr int OVER_THE_MENUS = 1;

}  // namespace

void PersistentUI::Describe(TypeInfo<PersistentUI>& type) {
    type.Fields(MEMBER(NotificationText));
}
REGISTER_COMPONENT(PersistentUI);

void PersistentUI::OnCreate() {
    // A later scene may bring its own copy; the first one stays and the newcomer goes, disabled at
    // once.
    if (Instance) {
        SetEnabled(false);
        return World::Destroy(&Object());
    }
    Instance = this;
    World::KeepAcrossLoads(&Object());
    // Recorded before PlaceForScene first moves the line, or the usual place would be lost.
    usualY = NotificationText->Transform().AnchoredPosition().y;
    usualOrder = GetComponent<Canvas>()->order;
    // Needs Instance to be set by now, as it writes through it.
    SetNotificationText("");
}

void PersistentUI::PlaceForScene() {
    const std::string& scene = World::SceneName();
    const bool menu = scene == "MainMenuScene";
    NotificationText->Transform().SetAnchoredPosition(
        menu ? MENU_PLACE : Vec2(scene == "GlobalMap" ? MAP_X : LEVEL_X, usualY));
    GetComponent<Canvas>()->order = menu ? OVER_THE_MENUS : usualOrder;
}

void PersistentUI::OnStep() {
    if (placedForScene != World::SceneLoadCount()) {
        placedForScene = World::SceneLoadCount();
        PlaceForScene();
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
    // The next message is taken on the following step, so the line is blank for one step between
    // two.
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
