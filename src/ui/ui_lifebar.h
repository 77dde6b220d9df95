#pragma once

#include "engine/scene/component.h"

class ActiveObject;
class CharController;
class Image;
class Text;

/// The life of a character or a hittable object, one segment for each life unit, drawn by the shader of the
/// Image beside it. The optional parts are children whose x counts from the end at which the bar starts.
class UILifebar : public Component {
public:
    /// The size of a segment.
    int XDimension = 17;
    int YDimension = 8;
    /// The gap between segments.
    int AdditionalOffset = 1;
    /// 1 grows to the right, -1 to the left.
    int Direction = 1;
    Ref<Text> hitText;
    Ref<Image> magicbar, shieldsBar;
    /// The badge that says how many times a segment counts.
    Ref<Image> mulUnderlay;
    Ref<Text> mulText;
    bool bigplayer = false;
    Color ordDmgColor, healColor, critColor;

    static void Describe(TypeInfo<UILifebar>& type);
    void OnCreate() override;
    void OnStep() override;

    // An absent one hides the bar.
    void UpdateCC(Ref<CharController> cc);
    void UpdateAO(Ref<ActiveObject> ao);

private:
    void HideParts();
    void LayOut(const CharController& cc);
    /// Returns how far the bar moves aside for it. `extras` is the width of the magic and shield parts.
    float LayOutBadge(float multiplier, float extras);
    void LayOutPart(const Ref<Image>& part, float x, float width) const;
    void Fill(const Ref<Image>& part, float segments, float current, float trailing) const;
    void FillFrom(const CharController& cc);
    void FillFrom(const ActiveObject& ao);
    void ShowLastDamage(const CharController& cc);
    void SetShieldColors(const Color& light, const Color& dark);

    Ref<CharController> myCC;
    Ref<ActiveObject> myAO;
    Ref<Image> myImage;
    float initialXOffset = 0;
    std::array<Color, 2> origShieldColors;
};
