#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

struct AbstractFullDesc;
struct GambleOffer;
struct PersData;

/// The two traders of the camp at Zeru's gates. The Cutter gambles and improves weapons and armour,
/// Rovadodo items and potions. A gamble buys each player one piece of the lowest rarity for one price; an
/// improvement spends a gem of the piece's rarity and rolls it again one rarity higher, at its owner's level.
///
/// It sits on the camp's level root beside the camp's script, whose timers and lines it uses: the traders'
/// spots send CutterEvent and RovadodoEvent there. Purchases reach the file with the camp's next save.
class CampTraders : public Component {
public:
    enum class Gear { Weapon, Armor, Item, Potion };

    /// Each player's price of a gamble; the party pays once for all.
    static constexpr int GAMBLE_PRICE = 60;
    /// The choices of an improvement list count from here, one thousand apart by kind.
    static constexpr int IMPROVE_CHOICES = 1000;
    /// The choices that a list may answer: three slots for each of two players.
    static constexpr int MAX_CANDIDATES = 6;

    /// What a gem is called in the save, by the rarity that it lifts: "CGM.blue" for 0, "CGM.yellow",
    /// "CGM.red".
    static std::string_view GemOf(int rarity);
    /// The rarity of a weapon, an armour or an item.
    static int RatingOf(const AbstractFullDesc& piece);
    /// The highest rarity that may still be improved.
    static int HighestImprovable(Gear gear);

    /// The pieces that may be improved: player 1's slots in order, then player 2's.
    struct Candidates {
        struct Entry {
            std::shared_ptr<AbstractFullDesc> piece;
            int owner;
        };
        std::vector<Entry> entries;
        /// How many entries belong to player 1.
        int firstOfPlayer2 = 0;
    };
    static Candidates ImprovementList(Gear gear);

    /// The gem pictures by rarity: blue, yellow, red.
    std::vector<Template> currencySpriteTemplates;
    /// The gems shown beside the choices of the open improvement list.
    std::vector<Ref<GameObject>> spawnedCurrencies;

    static void Describe(TypeInfo<CampTraders>& type);

    // The Cutter.
    void CutterEvent();
    void Event100();
    void DlgEvent101();
    void Event199();
    void DlgEvent198();
    void DlgEvent110();
    void DlgEvent111();
    void DlgEvent120();
    void DlgEvent121();
    void DlgEvent112();
    void DlgEvent113();

    // Rovadodo.
    void RovadodoEvent();
    void Event200();
    void DlgEvent201();
    void Event299();
    void DlgEvent298();
    void DlgEvent210();
    void DlgEvent211();
    void DlgEvent220();
    void DlgEvent221();
    void DlgEvent212();
    void DlgEvent213();

    /// Spends a gem on entry `index` of the kind's list; an index that the list does not hold is ignored.
    void EventImproveWpn(int index) { Improve(Gear::Weapon, index); }
    void EventImproveArm(int index) { Improve(Gear::Armor, index); }
    void EventImproveItm(int index) { Improve(Gear::Item, index); }
    void EventImproveHeal(int index) { Improve(Gear::Potion, index); }
    /// Looks, once the new piece has been placed, whether every player wears the best of everything.
    void PostRollAnalyze();

private:
    enum class Goods { Weapon, Armor, Item, Potion };
    static const GambleOffer& OfferOf(Goods goods);

    template <int Kind, int Index>
    void ChooseCandidate() {
        Improve(static_cast<Gear>(Kind), Index);
    }
    template <int Kind, int... Index>
    static void DescribeCandidates(TypeInfo<CampTraders>& type, std::integer_sequence<int, Index...>);

    void CutterMenu();
    void RovadodoMenu();
    void AskToConfirm(Goods goods);
    void Buy(Goods goods);

    void ShowImprovementList(Gear gear);
    void PlaceGems(const Candidates& list);
    void RemoveGems();
    void Improve(Gear gear, int index);
    static void Reroll(Gear gear, const std::shared_ptr<AbstractFullDesc>& piece, int owner,
                       bool discardAllowed);
};
