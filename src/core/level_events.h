#pragma once

#include <string>
#include <string_view>

#include "engine/scene/message.h"

class Component;

/// Stands in for an event number where nothing is to be sent.
inline constexpr int NO_EVENT = -1;

/// "Event12", "DlgEvent3": never padded, so a handler named Event012 is only reached from scene data.
std::string EventName(int number, std::string_view family = "Event");

/// Sends a named message to the level root. An empty name sends nothing.
void SendToLevel(std::string_view message, const MessageArgument& argument = {},
                 Delivery delivery = Delivery::Required);
/// Sends a numbered event to the level root, which must answer it. A negative number sends nothing.
void SendLevelEvent(int number);

/// Who hears a message that scene data names.
enum class Hearers { Level, LevelAndSender };

/// For Validate: complains unless somebody answers the message named in `field`. Most of these deliveries are
/// optional, so a typo would stall a level in silence.
void CheckMessageIsAnswered(const Component& sender, std::string_view field, const std::string& message,
                            Hearers hearers = Hearers::Level);
