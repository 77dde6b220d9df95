/*
 * Lets a player spend branch points on skill ranks. A purchase changes the player's record at
 * once, while a copy of the points and ranks taken on opening, or at a later KeepChanges, allows
 * it to be taken back. The selection is a branch and a place within it, which SelectedSkill folds
 * into the one index used for ranks and icons. Redraw refreshes the whole page from the record and
 * ends with the details of the selected skill.
 */
#include "menus/ui_dovireziz.h"

#include "core/g.h"
#include "core/save/persistence.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_helpers.h"
#include "modes/challenges/cgm.h"
#include "players/keys.h"
#include "text/loc_mid.h"

namespace {

constexpr float RANK_INDENT = 55;

// Rank 0 gives only the next bonus and the highest rank only the current one; ranks between give
// both, joined by a comma. The early return also keeps `rank + 1` from going past the highest
// rank.
std::string BonusLine(CGM::VezidevudaSkills skill, int rank) {
    std::string line;
    if (rank > 0) {
        line = G::Loc(LocMID::MM_DP_CURRENT_RANK, "Current bonus: ") +
               CGM::GetDovirezizSkillBonusStrForRank(skill, rank);
    }
    if (rank >= CGM::MAX_SKILL_RANK) return line;
    if (rank > 0) line += ", ";
    return line + G::Loc(LocMID::MM_DP_NEXT_RANK, "Next rank bonus: ") +
           CGM::GetDovirezizSkillBonusStrForRank(skill, rank + 1);
}

}  // namespace

void UIDovireziz::Describe(TypeInfo<UIDovireziz>& type) {
    type.Inherits<UIQuestionPage>();
    type.Fields(MEMBER(PlayerID), MEMBER(skillIcons), MEMBER(skillFrame), MEMBER(imgSprites),
                MEMBER(replacementSprites), MEMBER(currentPoints), MEMBER(cost), MEMBER(available),
                MEMBER(skillName), MEMBER(skillRank), MEMBER(skillDescLine1), MEMBER(skillDescLine2),
                MEMBER(pointsBranch));
    type.Handlers(MEMBER(OnActivated), MEMBER(UserInput));
}
REGISTER_COMPONENT(UIDovireziz);

// A reference into the live record, so writing through it is what spends points and raises ranks.
// The player's record must exist.
PersDataProc& UIDovireziz::State() const {
    return Persistence::GetPData(PlayerID)->proc;
}

int UIDovireziz::SelectedSkill() const {
    // Skills are numbered branch by branch: with three to a branch, branch 2 and place 1 give 2 *
    // 3 + 1 = 7. DirectSelect does the reverse.
    return selX * CGM::SKILLS_PER_BRANCH + selY;
}

Image& UIDovireziz::SymbolOf(int skill) const {
    return *skillIcons.at(skill)->Object().Child(0)->GetComponent<Image>();
}

void UIDovireziz::OnActivated() {
    const int charClass = ToInt(Persistence::GetPData(PlayerID)->charClass);
    // Class 0 keeps the symbols already on the icons. The replacements lie class after class from
    // class 1 on, so with three to a branch class 2 starts at (2 - 1) * 3 = 3 and takes sprites 3
    // to 5.
    for (int i = 0; charClass > 0 && i < CGM::SKILLS_PER_BRANCH; ++i) {
        SymbolOf(ToInt(CGM::VezidevudaSkills::Wpn1) + i).sprite =
            replacementSprites.at((charClass - 1) * CGM::SKILLS_PER_BRANCH + i);
    }
    selX = selY = 0;
    changesMade = false;
    // Has to come before the first purchase: UndoChanges would otherwise bring back the copy of an
    // earlier visit, or an empty one.
    KeepChanges();
    Redraw();
}

void UIDovireziz::Move(MenuKey direction) {
    // Moving stops at the edges instead of wrapping round. Anything other than Left, Right or Up
    // counts as Down.
    if (direction == MenuKey::Left || direction == MenuKey::Right) {
        selX = Clamp(selX + (direction == MenuKey::Left ? -1 : 1), 0, CGM::NUM_BRANCHES - 1);
    } else {
        selY = Clamp(selY + (direction == MenuKey::Up ? -1 : 1), 0, CGM::SKILLS_PER_BRANCH - 1);
    }
}

void UIDovireziz::DirectSelect(int num) {
    if (num < 0 || num >= CGM::NUM_SKILLS) return;
    // Only a double click on the skill that is already selected counts as Accept; a click
    // elsewhere just moves the selection.
    if (IsDoubleClick(num == SelectedSkill())) return UserInput(MenuKey::Accept);
    // Splits the number again: with three to a branch, 7 gives branch 7 / 3 = 2 and place 7 % 3 =
    // 1.
    selX = num / CGM::SKILLS_PER_BRANCH;
    selY = num % CGM::SKILLS_PER_BRANCH;
    MenuSounds::MoveLight();
    Redraw();
}

bool UIDovireziz::TryToBuy() {
    // Points belong to the branch, ranks to the single skill. Both are references, so the changes
    // below land in the record; a refusal leaves both untouched.
    int& points = State().DovirezizPoints.at(selX);
    int& rank = State().DovirezizSkills.at(SelectedSkill());
    if (points <= 0 || rank >= CGM::MAX_SKILL_RANK) return false;
    --points;
    ++rank;
    return true;
}

void UIDovireziz::KeepChanges() {
    savedPoints = State().DovirezizPoints;
    savedSkills = State().DovirezizSkills;
}

void UIDovireziz::UndoChanges() {
    State().DovirezizPoints = savedPoints;
    State().DovirezizSkills = savedSkills;
}

void UIDovireziz::Redraw() {
    // A pending question is closed on every redraw, including one caused by a mere change of
    // selection.
    HideAreYouSurePopup();
    const PersDataProc& state = State();
    currentPoints->text = fmt::format("{}\n{}", G::Loc(LocMID::MM_DP_POWER, "Power:"), state.DovirezizPower);
    for (int branch = 0; branch < CGM::NUM_BRANCHES; ++branch) {
        pointsBranch.at(branch)->text = std::to_string(state.DovirezizPoints.at(branch));
    }
    for (int skill = 0; skill < CGM::NUM_SKILLS; ++skill) {
        const int rank = state.DovirezizSkills.at(skill);
        // The rank is the index of the frame sprite, so `imgSprites` needs one entry more than the
        // highest rank, for rank 0.
        skillIcons.at(skill)->sprite = imgSprites.at(rank);
        SymbolOf(skill).color = rank == CGM::MAX_SKILL_RANK ? Colors::White : Colors::Black;
    }
    ShowSelectedSkill();
}

void UIDovireziz::ShowSelectedSkill() {
    const auto skill = static_cast<CGM::VezidevudaSkills>(SelectedSkill());
    const int rank = State().DovirezizSkills[SelectedSkill()];
    const int points = State().DovirezizPoints[selX];
    skillFrame->Transform().SetAnchoredPosition(skillIcons[SelectedSkill()]->Transform().AnchoredPosition());

    cost->text = G::Loc(LocMID::MM_DP_Cost, "Cost: ") + "1";
    available->text = G::Loc(LocMID::MM_DP_Available, "Available: ") + std::to_string(points);
    for (const Ref<Text>& line : {cost, available}) {
        // A skill at its highest rank has nothing left to buy, so both lines are hidden. Otherwise
        // they turn red once the branch has no points.
        line->SetEnabled(rank < CGM::MAX_SKILL_RANK);
        if (points <= 0) line->text = "<color=red>" + line->text + "</color>";
    }

    const CGM::SkillTexts texts =
        CGM::GetSkillNameAndDesc(PlayerID, Persistence::GetPData(PlayerID)->charClass, skill);
    skillName->text = texts.name;
    skillRank->text =
        fmt::format("{} {} / {}", G::Loc(LocMID::MM_DP_RANK, "Rank"), rank, CGM::MAX_SKILL_RANK);
    // Measured after the name has been set, because the rank stands right behind it and the width
    // differs from name to name.
    skillRank->Transform().SetAnchoredX(skillName->PreferredWidth() + RANK_INDENT);
    skillDescLine1->text = BonusLine(skill, rank);
    skillDescLine2->text = texts.desc;
}
