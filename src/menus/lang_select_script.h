#pragma once

#include "engine/scene/component.h"

class Text;

/// Paints the boot scene's list of languages. The choice itself is made in the main menu.
class LangSelectScript : public Component {
public:
    static void Describe(TypeInfo<LangSelectScript>& type);
    void OnStart() override;

private:
    /// The first is the selected one, and the second lends its colour to the rest.
    std::vector<Ref<Text>> lines;
};
