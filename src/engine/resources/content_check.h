#pragma once

#include <string>

#include "engine/resources/asset.h"
#include "engine/resources/content.h"

/// A check over a whole kind of content, run by `greenward-lab validate`. It reports by logging errors or
/// by throwing. What concerns one component of a scene belongs in Component::Validate.
/// `const ContentCheck modelCheck("models", [] { LoadEvery<Model>("models"); });`
class ContentCheck {
public:
    ContentCheck(const char* name, void (*check)());

    static void RunAll();
};

template <class T>
void LoadEvery(std::string_view folder) {
    for (const std::string& path : Content::List(folder)) Asset<T>(path).Get();
}
