/*
 * Draws the life of one target, either a character or an object, through shader parameters.
 * UpdateCC and UpdateAO choose the target, drop the other kind and lay out the parts; OnStep then
 * only refreshes the fill. Sizes, positions and the badge therefore stay as they are until the
 * next update call. For a character, lengths are divided by LifeMultiplicator, so that one segment
 * can stand for several life units.
 */
#include "ui/ui_lifebar.h"

#include "characters/char_controller.h"
#include "core/g.h"
#include "core/objects/active_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets.h"

namespace {

constexpr float HIT_TEXT_GAP = 5;
constexpr int SHIELD_HEALTH = 1, ARMOR_HEALTH = 2;

float Blocks(float points) {
    return points / G::LIFE_MULT;
}

float WholeBlocks(int points) {
    return static_cast<float>(points / G::LIFE_MULT);
}

}  // namespace

void UILifebar::Describe(TypeInfo<UILifebar>& type) {
    type.Fields(MEMBER(XDimension), MEMBER(YDimension), MEMBER(AdditionalOffset), MEMBER(Direction),
                MEMBER(hitText), MEMBER(magicbar), MEMBER(shieldsBar), MEMBER(mulUnderlay), MEMBER(mulText),
                MEMBER(bigplayer), MEMBER(ordDmgColor), MEMBER(healColor), MEMBER(critColor));
}
REGISTER_COMPONENT(UILifebar);

void UILifebar::OnCreate() {
    myImage = GetComponent<Image>();
    // LayOut counts from this stored offset, not from the current position, so repeated calls
    // don't push the bar further along.
    initialXOffset = myImage->Transform().AnchoredPosition().x;
    // Read before any character can override the colours, so they can be put back for the next
    // target.
    origShieldColors = {myImage->material.GetColor("_ColorE"), myImage->material.GetColor("_ColorF")};
    HideParts();
}

void UILifebar::OnStep() {
    if (myCC) {
        FillFrom(*myCC);
    } else if (myAO) {
        FillFrom(*myAO);
    }
}

void UILifebar::UpdateCC(Ref<CharController> cc) {
    myCC = cc;
    myAO = nullptr;
    if (!cc) return HideParts();
    LayOut(*cc);
    FillFrom(*cc);
}

void UILifebar::UpdateAO(Ref<ActiveObject> ao) {
    myCC = nullptr;
    myAO = ao;
    // Objects use only the main image. Magic, shields, badge and text left from an earlier
    // character must go before that image is enabled again.
    HideParts();
    if (!ao) return;
    LayOutPart(myImage, initialXOffset, WholeBlocks(ao->MaxHealth) * static_cast<float>(XDimension));
    myImage->SetEnabled(true);
    SetShieldColors(origShieldColors[0], origShieldColors[1]);
    FillFrom(*ao);
}

void UILifebar::HideParts() {
    for (const Ref<Image>& part : {myImage, magicbar, shieldsBar, mulUnderlay}) Enable(part, false);
    Enable(hitText, false);
    Enable(mulText, false);
}

void UILifebar::LayOut(const CharController& cc) {
    const float m = cc.LifeMultiplicator;
    const auto segment = static_cast<float>(XDimension);
    const bool hasMagic = cc.GetMagicLifeInertia() > 0;
    const bool hasShields = cc.GetTempShieldsInertia() > 0;
    // A started segment gets its full width: ten blocks at a multiplier of 3 need 4 segments,
    // which is 68 wide at the default 17.
    const float life = std::ceil(WholeBlocks(cc.MaxLife) / m) * segment;
    const float magic = hasMagic ? Blocks(static_cast<float>(cc.MagicLife)) / m * segment : 0;
    const float shields = hasShields ? std::ceil(Blocks(cc.GetTempShieldsInertia()) / m) * segment : 0;
    // A badge on a bar that grows to the left lies beyond magic and shields, so their widths must
    // be known first.
    const float badge = LayOutBadge(m, magic + shields);

    // Magic and shields always lie to the right of life, so a bar that grows to the left makes way for them.
    const bool leftwards = Direction < 0;

    LayOutPart(myImage,
               initialXOffset + badge * static_cast<float>(Direction) - (leftwards ? magic + shields : 0),
               life);
    // With life 85, magic 17 and shields 34, a bar to the right puts magic at 85 and shields at
    // 102. A bar to the left puts them at 17 and 51, in the 51 by which the life part has moved
    // aside.
    LayOutPart(magicbar, leftwards ? magic : life, magic);
    LayOutPart(shieldsBar, magic + (leftwards ? shields : life), shields);
    if (hitText) {
        const float beyond = (bigplayer ? badge : 0) + life + magic + shields;
        // The text stands at the far end of the bar: left of life when growing to the left,
        // otherwise past all the parts.
        hitText->Transform().SetAnchoredX(leftwards ? -life - HIT_TEXT_GAP : beyond + HIT_TEXT_GAP);
    }

    myImage->SetEnabled(true);
    Enable(magicbar, hasMagic);
    Enable(shieldsBar, hasShields);
    if (cc.OverrideShields) {
        SetShieldColors(cc.OverrideShieldsColors.at(0), cc.OverrideShieldsColors.at(1));
    } else {
        SetShieldColors(origShieldColors[0], origShieldColors[1]);
    }
}

// The caller multiplies the result by Direction, so it is a distance and not a signed offset.
// Without a badge it is 0 and the bar keeps its place.
float UILifebar::LayOutBadge(float multiplier, float extras) {
    const bool shown = mulUnderlay && mulText && multiplier > 1;
    Enable(mulUnderlay, shown);
    Enable(mulText, shown);
    if (!shown) return 0;

    const int number = RoundToInt(multiplier);
    const float width = number < 10 ? 6.f : bigplayer ? 12.f : 11.f;
    const bool leftwards = Direction < 0;
    mulText->text = std::to_string(number);
    mulUnderlay->Transform().SetWidth(width);
    if (bigplayer) {
        mulUnderlay->Transform().SetAnchoredX(leftwards ? extras + width : 1 - width);
        mulText->Transform().SetAnchoredX(leftwards ? extras + width : 2 - width);
        return multiplier < 10 ? 5 : 11;
    }
    mulUnderlay->Transform().SetAnchoredX(leftwards ? extras + 1 + width : -1 - width);
    mulText->Transform().SetAnchoredX(leftwards ? extras + 1 + width : -width);
    // For a 3 on a small display the badge is 6 wide and the bar moves by 4; for a 12 it is 11
    // wide and the bar moves by 9.
    return width - 2;
}

void UILifebar::LayOutPart(const Ref<Image>& part, float x, float width) const {
    if (!part) return;
    RectTransform& rect = part->Transform();
    rect.SetSize({width, YDimension});
    rect.SetAnchoredX(x);
}

void UILifebar::Fill(const Ref<Image>& part, float segments, float current, float trailing) const {
    if (!part) return;
    const auto width = static_cast<float>(XDimension);
    const auto gap = static_cast<float>(AdditionalOffset);
    part->material.SetVector("_Params", {segments, current, trailing, width});
    // The middle two values are fractions of a segment's width: 2/17 and 14/17 with the default
    // sizes.
    part->material.SetVector("_Params2", {YDimension, (gap + 1) / width, (width - 2 - gap) / width, gap});
}

void UILifebar::FillFrom(const CharController& cc) {
    const float m = cc.LifeMultiplicator;
    const auto scaled = [m](auto points) { return static_cast<float>(points) / m; };
    // The floor of 1 keeps the division below valid when the product rounds to 0.
    const int unit = std::max(1, RoundToInt(m * G::LIFE_MULT));
    // Rounds the maximum up to full segments, to match the width set in LayOut. Ten blocks at a
    // multiplier of 3 become 12, which scales to 4 segments.
    const int blocks = (cc.MaxLife + unit - 1) / unit * unit / G::LIFE_MULT;

    Fill(myImage, scaled(blocks), scaled(cc.CurrentLife), scaled(cc.GetLifeInertia()));
    // Shields take the top end of the bar and armour the stretch just below. With 12 blocks, 2
    // shield and 3 armour points, the borders lie at 10 and 7 before scaling.
    const int belowShields = blocks - cc.ShieldPoints;
    myImage->material.SetVector("_Params3",
                                {scaled(belowShields), scaled(belowShields - cc.ArmorPoints), 0, 0});
    Fill(magicbar, scaled(WholeBlocks(cc.MagicLife)), scaled(cc.CurrentMagicLife),
         scaled(cc.GetMagicLifeInertia()));
    const float shields = scaled(cc.GetTempShieldsInertia());
    Fill(shieldsBar, std::ceil(Blocks(shields)), scaled(cc.TempShields), shields);
    if (hitText) ShowLastDamage(cc);
}

void UILifebar::FillFrom(const ActiveObject& ao) {
    const float segments = WholeBlocks(ao.MaxHealth);
    Fill(myImage, segments, static_cast<float>(ao.CurrentHealth), ao.GetLifeInertia());
    // An object is of one kind throughout: a border at 0 covers the whole bar, and one at the last
    // segment covers nothing.
    myImage->material.SetVector("_Params3", {ao.HealthType == SHIELD_HEALTH ? 0 : segments,
                                             ao.HealthType == ARMOR_HEALTH ? 0 : segments, 0, 0});
}

void UILifebar::ShowLastDamage(const CharController& cc) {
    int damage = 0;
    bool critical = false;
    // The call also fills in damage and critical, which are used only if it reports a hit to show.
    hitText->SetEnabled(cc.GetLastDmg(damage, critical));
    if (!hitText->Enabled()) return;
    // Negative damage is healing, so -3 is shown as +3.
    hitText->text = damage < 0 ? "+" + std::to_string(-damage) : std::to_string(damage);
    // A critical hit takes its colour first, even when the amount is negative.
    hitText->color = critical ? critColor : damage < 0 ? healColor : ordDmgColor;
}

void UILifebar::SetShieldColors(const Color& light, const Color& dark) {
    myImage->material.SetColor("_ColorE", light);
    myImage->material.SetColor("_ColorF", dark);
}
