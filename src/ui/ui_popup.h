#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/popup_type.h"

class Image;
class Sprite;
class Text;
enum class LocMID : int;

/// The panel of a popup or a note. Whoever opens it handles its keys.
class UIPopup : public Component {
public:
    Ref<Text> text;
    /// Its object carries the answer button.
    Ref<Text> accept;
    Ref<Text> Decline;
    PopupType currentType = PopupType::AcceptOnly;
    /// Needed for picture notes only.
    Ref<Image> img;
    /// Stands in for both captions.
    std::string acceptNDeclineOverride;

    static void Describe(TypeInfo<UIPopup>& type);

    void Set(LocMID mid, const std::string& txt, PopupType type);
    void Set(const Asset<Sprite>& sprite, PopupType type);
    void SetPrefab(Ref<GameObject> prefab, PopupType type);
    /// Shows how to answer.
    void ShowOptions();

private:
    void Clear(PopupType type);

    Ref<GameObject> added;
};
