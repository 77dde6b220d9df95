#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

class CharController;
class Image;
class MapPawn;
class RectTransform;
class Sprite;
class Text;
class TouchJoystick;
struct PersData;
struct RawButtonEvent;

/// The reasons for which the touch controls are off.
enum class DisableTouchSource { None = 0, SetMouse = 1, Loading = 2 };
FLAG_OPERATORS(DisableTouchSource);

/// Player 1's on-screen controls: lays them out, and shows each button only while its action is possible.
class UITouchControllerParent : public Component {
public:
    static inline Ref<UITouchControllerParent> Instance;

    static void Describe(TypeInfo<UITouchControllerParent>& type);
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    /// The controls show while no source has them disabled.
    static void EnableTouch(DisableTouchSource src);
    static void DisableTouch(DisableTouchSource src);

private:
    /// A rectangle as content laid it out, which is its layout at touch scale 1.
    struct Authored {
        Ref<RectTransform> rect;
        Vec2 size;
        Vec2 position;
    };
    enum class ScaleButton { None = -1, Smaller, Larger };

    static UITouchControllerParent& Controls();
    void OpenMenu();
    void ChangeStick();
    void ChangeHaptics();
    void OnBtnDown(const RawButtonEvent& event);
    void OnBtnUp();
    void ApplyStickType();
    void ShowHaptics();
    void RepeatScaleButton();

    std::array<Ref<RectTransform>, 8> ActionButtons() const;
    void RecordLayout();
    void Layout(Vec2 window, float scale);
    void ShowScriptLayout(bool scripted);
    void ShowAvailableActions(const PersData& record, CharController& hero);
    void ShowSuperstrike(const PersData& record, CharController& hero);

    Ref<RectTransform> jumpButton, attackButton, blockButton, dodgeButton, finishButton;
    Ref<RectTransform> startButton, itemButton, utilityButton, superstrikeButton;
    /// Where a free stick comes up under the finger.
    Ref<RectTransform> touchRegion;
    Ref<RectTransform> stick;
    Ref<RectTransform> dlgskipButton;
    Ref<TouchJoystick> myTouchJoystick;
    Ref<Image> stickUnderlayIco, dodgeIco, utilityIco, superstrikeIco;
    Asset<Sprite> magicIco, falconIco;
    Asset<Sprite> stickUnderlayIdle, stickUnderlayLeft, stickUnderlayRight;
    Asset<Sprite> dodgeSprite, slideSprite;
    Asset<Sprite> superstrikeSprite, possessSprite, stormSprite;
    Ref<GameObject> touchMenu;
    Ref<Text> menuText, stickText, hapticsText;

    /// The first child: everything that is shown and hidden as a whole.
    Ref<GameObject> TouchController;
    Ref<MapPawn> mapPawn;
    DisableTouchSource disableTouchFlags = DisableTouchSource::None;
    std::vector<Authored> actionLayouts;
    Authored startLayout;
    Authored stickLayout;
    Vec2 lastUpdateScreen;
    float lastUpdateScale = 0;
    /// The controls have given way to the dialogue-skip button.
    bool hideAll = false;
    ScaleButton currentBtn = ScaleButton::None;
    float btnDownTimer = 0;
};
