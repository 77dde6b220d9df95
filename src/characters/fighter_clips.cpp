/*
 * Checks that the clips of fighters, weapons, mages and the resource library send the events that
 * their states depend on. The content check walks the templates, gathers clips with the state each
 * is to play in, and logs what Problems finds wrong. Problems works from two tables: events that a
 * state must have, and events that must be followed by another. SuperstrikeBox stands apart from
 * this and looks up a hit box by the identity of a clip.
 */
#include "characters/fighter_clips.h"

#include "characters/char_controller.h"
#include "characters/special_character_mage.h"
#include "characters/weapon_style_override.h"
#include "core/qarn_resources.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/base/lists.h"
#include "engine/resources/content_check.h"

namespace {

// Without a value the event matches whatever integer the clip sends; with one, both the message
// and the integer must agree.
struct Event {
    Name message;
    std::optional<int> value = {};
};

/// In any of `states` a clip sends at least one of `anyOf`.
struct Need {
    std::vector<Name> states;
    std::vector<Event> anyOf;
};

/// A clip that sends `opening` later sends one of `closing`.
struct Pair {
    Event opening;
    std::vector<Event> closing;
};

// NEEDS copies this list and EFFECTS while it is being built, so both must stay defined above it:
// objects in one file are initialised from top to bottom.
const std::vector<Name> ATTACKS{"Strike1",     "Strike2",     "Strike3",    "Strike4",
                                "Superstrike", "Advance",     "Riposte",    "Doublestrike",
                                "JumpStrike",  "SlideStrike", "DodgeStrike"};

/// The ways in which an attack can come to something.
const std::vector<Event> EFFECTS{{"AttackEvent"},
                                 {"FakeAttackEvent"},
                                 {"EventDetachProjectile"},
                                 {"EventCreateAndDetachProjectile"},
                                 {"EventWeaponThrow"},
                                 {"AIThrowEvent"},
                                 {"SpawnFX"},
                                 {"ExtEventI"},
                                 {"SpecEvent01"},
                                 {"SpecEvent02"},
                                 {"CustomEvent"},
                                 {"CustomEventI"},
                                 {"TeleportEvent"}};

// Rows add up, while the events within a row are alternatives. SlideStrike is in three rows and so
// needs DisableControlEvent, one of EFFECTS and DisableSlideEvent. DovirezizPossess has two rows
// because it needs both events; Decapitated has one because either will do.
const std::vector<Need> NEEDS{
    {ATTACKS, {{"DisableControlEvent"}}},
    {ATTACKS, EFFECTS},
    {{"Hurt0", "Hurt1", "HurtLong", "Dodge", "Block1", "Block2", "Finisher"}, {{"DisableControlEvent"}}},
    {{"SlideStrike"}, {{"DisableSlideEvent"}}},
    {{"Block1", "Block2"}, {{"StartBlockEvent"}}},
    {{"Throw"}, {{"ThrowEvent"}}},
    {{"Finisher"}, {{"FinisherEvent"}, {"SpawnFX"}}},
    {{"UseItem_0"}, {{"EventUseItem"}}},
    {{"Resurrect"}, {{"OnResurrectedEvent"}}},
    {{"Decapitated"}, {{"SetStatusEvent", 5}, {"EnableControlEvent"}}},
    {{"DovirezizPossess"}, {{"PossessStartEvent"}}},
    {{"DovirezizPossess"}, {{"InvulnerableEvent", 0}}},
    {{"SpecialMageSpell0", "SpecialMageSpellWand"}, {{"ExtEventI", 1}}},
    {{"SpecialMageSpell1"}, {{"ExtEventI", 2}}},
    {{"SpecialMageSpell2"}, {{"ExtEventI", 3}}},
    {{"SpecialMageSpell3"}, {{"ExtEventI", 4}}},
    {{"Special_Draw"}, {{"EventPickCarrier", 1}}},
    {{"Special_Draw"}, {{"EventAttachWpn", 1}}},
    {{"Special_Hide"}, {{"EventPickCarrier", 0}}},
    {{"Special_Hide"}, {{"EventAttachWpn", 0}}},
};

// These hold in whatever state the clip plays. Problems adds further pairs for states that end by
// themselves.
const std::vector<Pair> PAIRS{
    {{"StartBlockEvent"}, {{"EndBlockEvent"}}},
    {{"PossessStartEvent"}, {{"PossessEndEvent"}}},
    {{"BowstringAttach", 1}, {{"BowstringAttach", 0}}},
    {{"EventCreateProjectile"}, {{"EventDetachProjectile"}, {"EventDestroyProjectile"}}},
    {{"EventCreateProjectile2"}, {{"EventDetachProjectile"}, {"EventDestroyProjectile"}}},
};

/// States that end by themselves. The others are left when the fighter's status changes.
const std::vector<Name> ONE_SHOTS{"Dodge",     "Block1",    "Block2",          "Finisher", "Throw",
                                  "Hurt0",     "Hurt1",     "HurtLong",        "Getup",    "AltGetup",
                                  "UseItem_0", "Resurrect", "DovirezizPossess"};

/// The position of the last such event; -1 when there is none.
int LastIndex(const AnimationClip& clip, const std::vector<Event>& anyOf) {
    // Searching from the back finds the last match first. Problems compares these positions as if
    // they were times, which relies on the clip listing its events in the order they are sent.
    for (int i = static_cast<int>(clip.events.size()) - 1; i >= 0; --i) {
        for (const Event& event : anyOf) {
            const AnimationEvent& sent = clip.events[i];
            // With no value given, the sent parameter is compared with itself and so always
            // matches.
            if (sent.message == event.message && sent.intParameter == event.value.value_or(sent.intParameter))
                return i;
        }
    }
    return -1;
}

// Writes the alternatives for a message: the row for Decapitated becomes "SetStatusEvent 5 or
// EnableControlEvent".
std::string Spelt(const std::vector<Event>& anyOf) {
    std::string text;
    for (const Event& event : anyOf) {
        text += (text.empty() ? "" : " or ") + event.message.Text();
        if (event.value) text += " " + std::to_string(*event.value);
    }
    return text;
}

void Check(const Asset<AnimationClip>& clip, Name state) {
    // Tables and lists may hold empty clips, which have no events to judge.
    if (!clip.Get()) return;
    for (const std::string& problem : FighterClips::Problems(*clip, state)) {
        Log::ErrorOnce("clip {} in state {}: {}", clip.Path(), state.View(), problem);
    }
}

void CheckAll(const std::vector<Asset<AnimationClip>>& clips, Name state) {
    for (const Asset<AnimationClip>& clip : clips) Check(clip, state);
}

// Goes by states and not by slots, because the rules are keyed by state name. When two states
// share a slot, its clip is judged once for each of them.
void CheckTable(const ClipTable& clips, const StateMachine& machine) {
    for (const StateMachine::State& state : machine.states) {
        if (const auto clip = clips.find(state.slot.View()); clip != clips.end())
            Check(clip->second, state.name);
    }
}

/// The library's own getters answer only for the running one.
const std::vector<Asset<AnimationClip>>& ListOf(Component& library, std::string_view field) {
    // The field must be described under exactly this name and with this type, since the result is
    // dereferenced at once.
    return *library.Type().Description().FindField(field)->As<std::vector<Asset<AnimationClip>>>(&library);
}

void CheckTemplate(const GameObject& object) {
    const Ref<Animator> animator = object.GetComponentInChildren<Animator>(Search::IncludeInactive);
    // FighterClips::Of uses the animator without testing it, so the tests here have to come first.
    if (object.GetComponent<CharController>() && animator && animator->Machine.Get()) {
        CheckTable(FighterClips::Of(object), *animator->Machine);
    }
    if (const Ref<WeaponStyleOverride> style = object.GetComponent<WeaponStyleOverride>()) {
        // A weapon style is not tied to one fighter's animator here, so its clips are held to the
        // machine named "fighter". Empty ones are passed over in Check.
        CheckTable(style->TableFor(ClipOverrides::Holder::Weapon), *Asset<StateMachine>("fighter"));
    }
    if (const Ref<SpecialCharacterMage> mage = object.GetComponent<SpecialCharacterMage>()) {
        // The mage's clips lie outside the slot tables, so the state whose rules they must meet is
        // named here by hand. The same goes for the library's lists below.
        CheckAll(mage->magicSyllablesAnimations, "Strike1");
        CheckAll(mage->bookSpellsFinishers, "Strike4");
        Check(mage->finisherMageOverride, "Finisher");
    }
    if (const Ref<QarnResources> library = object.GetComponent<QarnResources>()) {
        CheckAll(ListOf(*library, "mSpecialStrikes"), "Superstrike");
        CheckAll(ListOf(*library, "mFinisherAnims"), "Finisher");
    }
}

const ContentCheck fighterClipCheck("fighters' clips", [] {
    for (const std::string& path : Content::List("templates")) {
        if (const Ref<GameObject> object = Template(path)) CheckTemplate(*object);
    }
});

}  // namespace

// Starts from what the animator has in its slots and then lays the character's replacements on
// top. The figure must have an animator on itself or below; a CharController is optional.
ClipTable FighterClips::Of(const GameObject& figure) {
    ClipTable clips;
    const Ref<Animator> animator = figure.GetComponentInChildren<Animator>(Search::IncludeInactive);
    for (const Animator::Slot& slot : animator->Slots())
        clips[slot.name.Text()] = animator->ClipIn(slot.name);
    if (const Ref<CharController> fighter = figure.GetComponent<CharController>()) {
        for (const auto& [slot, clip] : fighter->TableFor(ClipOverrides::Holder::Character)) {
            // TableFor lists empty replacements as well. Copying those would wipe out the base
            // clip that should stay in the slot.
            if (clip) clips[slot] = clip;
        }
    }
    return clips;
}

// A state that no row names can still fail on a pair, because pairs depend on what the clip itself
// sends.
std::vector<std::string> FighterClips::Problems(const AnimationClip& clip, Name state) {
    std::vector<std::string> problems;
    for (const Need& need : NEEDS) {
        if (Contains(need.states, state) && LastIndex(clip, need.anyOf) < 0) {
            problems.push_back("expected " + Spelt(need.anyOf));
        }
    }
    // A copy, because the pairs added below hold for some states and must not leak into the next
    // call.
    std::vector<Pair> pairs = PAIRS;
    if (Contains(ATTACKS, state) || Contains(ONE_SHOTS, state)) {
        pairs.push_back({{"DisableControlEvent"}, {{"EnableControlEvent"}}});
        // Levels 1 and 2 are separate openings, but the same event with 0 closes either.
        pairs.push_back({{"InvulnerableEvent", 1}, {{"InvulnerableEvent", 0}}});
        pairs.push_back({{"InvulnerableEvent", 2}, {{"InvulnerableEvent", 0}}});
    }
    for (const Pair& pair : pairs) {
        // An opening at 3 with its closing at 5 passes; with no closing, 3 > -1 is a problem.
        // Openings at 2 and 6 around a closing at 4 fail too, as the last one stays open. A clip
        // without the opening gives -1, which is never greater, so it passes.
        if (LastIndex(clip, {pair.opening}) > LastIndex(clip, pair.closing)) {
            problems.push_back("expected " + Spelt(pair.closing) + " after " + Spelt({pair.opening}));
        }
    }
    return problems;
}

std::optional<AttackCollision> FighterClips::SuperstrikeBox(const AnimationClip& clip) {
    const auto boxOf = [](LibSpecialStrikeAnimation family) {
        return AttackCollision{.position = QarnResources::GetSpecialStrikeAnimationOffset(family),
                               .size = QarnResources::GetSpecialStrikeAnimationSize(family)};
    };
    // This clip is looked up through a different getter from the families below, and borrows the
    // box of WarriorSword.
    if (QarnResources::GetSpecialAnimation(LibSpecialAnimation::WarShortswordSuperstrike).Get() == &clip) {
        return boxOf(LibSpecialStrikeAnimation::WarriorSword);
    }
    // Relies on the families being numbered from 0 without gaps, with NUM after the last. Clips
    // are compared by address, so a copy of a superstrike clip gets no box.
    for (int index = 0; index < ToInt(LibSpecialStrikeAnimation::NUM); ++index) {
        const auto family = static_cast<LibSpecialStrikeAnimation>(index);
        if (QarnResources::GetSpecialStrikeAnimation(family).Get() == &clip) return boxOf(family);
    }
    return {};
}
