/*
 * Builds event names, sends messages to the level root, and checks that messages named in scene
 * data have a handler.
 */
#include "core/level_events.h"

#include "core/level_settings.h"

std::string EventName(int number, std::string_view family) {
    return fmt::format("{}{}", family, number);
}

void SendToLevel(std::string_view message, const MessageArgument& argument, Delivery delivery) {
    if (!message.empty()) LevelSettings::SPT()->Send(message, argument, delivery);
}

void SendLevelEvent(int number) {
    // Event 0 is a real event and is sent.
    if (number >= 0) SendToLevel(EventName(number));
}

void CheckMessageIsAnswered(const Component& sender, std::string_view field, const std::string& message,
                            Hearers hearers) {
    if (message.empty()) return;
    // The sender's own handler is enough only with LevelAndSender; by default the level root
    // itself must have one.
    if (hearers == Hearers::LevelAndSender && sender.Object().HasHandler(message)) return;
    // Outside a level, in a template on its own, there is no telling who will listen.
    const Ref<LevelSettings> level = sender.Object().GetComponentInParent<LevelSettings>();
    if (level && !level->Object().HasHandler(message)) {
        sender.Complain(fmt::format("{} names '{}', which no handler answers", field, message));
    }
}
