#pragma once

#include "engine/scene/component.h"

class CharController;
class Image;

/// Fills the Image beside it with a character's streak of hits, or with his Dov'Ireziz points.
class UIAdrenalineBar : public Component {
public:
    bool DovirezizBar = false;

    static void Describe(TypeInfo<UIAdrenalineBar>& type);
    void OnCreate() override;
    void OnStep() override;

    /// An absent one hides the bar.
    void UpdateCC(Ref<CharController> cc);

private:
    Ref<CharController> myCC;
    Ref<Image> myImg;
};
