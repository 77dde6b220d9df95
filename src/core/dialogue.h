#pragma once

#include <string>
#include <string_view>

#include "core/heroes_enum.h"
#include "core/level_events.h"
#include "text/loc_mid_fwd.h"

/// One voiced line on its way to the screen.
struct DialogQueueEntry {
    HeroesEnum hero = HeroesEnum::None;
    /// Seconds between the line's turn and its start.
    float delay = 0;
    /// Sent when the voice has ended.
    int evtID = NO_EVENT;
    LocMID mid{};  // MM_Empty
    std::string origTex;
    /// Below the language's voice folder.
    std::string voiceFile;

    /// The row of content/lines with this id. Throws std::out_of_range when there is none.
    static DialogQueueEntry Line(LocMID id, float delay = 0, int evtID = NO_EVENT);
    /// The same by clip path, for rows that share an id.
    static DialogQueueEntry Line(std::string_view clip, float delay = 0, int evtID = NO_EVENT);
};

/// One dialogue choice, answered as "DlgEvent" + evtCallback.
struct DialogueOptionData {
    int evtCallback = 0;
    LocMID mid{};  // MM_Empty
    std::string txt;
};
