#pragma once

#include <string>
#include <string_view>

#include "text/loc_mid_fwd.h"

/// One row of content/lines/. The build makes its two voice clips from it.
struct VoicedLine {
    LocMID id{};  // MM_Empty
    std::string speaker;
    std::string clip;  ///< Without the language folder: "Levels/Tutorial/000".
    std::string en;
    std::string ru;
};

/// Null when there is no such line. Rows stay valid until the game state is reset.
class VoicedLines {
public:
    /// Where several clips share an id, the first of them.
    static const VoicedLine* Find(LocMID id);
    static const VoicedLine* FindByClip(std::string_view clip);
};
