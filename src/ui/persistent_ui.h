#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

class Text;
enum class LocMID : int;

struct NotificationEntry {
    LocMID mid{};
    float length = 0;  ///< Seconds of game time.
    std::string txt;
};

/// The notification line, kept across scenes. It shows queued messages one after another.
class PersistentUI : public Component {
public:
    static inline Ref<PersistentUI> Instance;

    Ref<Text> NotificationText;

    static void Describe(TypeInfo<PersistentUI>& type);
    void OnCreate() override;
    void OnStep() override;

    // Both do nothing where there is no line.
    /// The text is translated when its turn comes.
    static void ShowNotification(LocMID mid, std::string txt, float length);
    /// Writes the line directly, leaving the queue alone.
    static void SetNotificationText(std::string txt);

private:
    std::deque<NotificationEntry> NotificationsQueue;
    bool notificationActive = false;
    float notificationTimer = 0;
    int placedForScene = -1;
    /// As laid out, for the scenes that keep the usual place.
    float usualY = 0;
    int usualOrder = 0;

    void PlaceForScene();
};
