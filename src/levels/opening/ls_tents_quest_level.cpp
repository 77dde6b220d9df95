/*
 * Runs the end of a level in two halves: the players jump down a well while camera and light sink
 * with them, then a boss walks in, casts, dies and frees a weapon whose pickup finishes the level.
 * The numbers given to WalkTo lead to the events of the same number, so 100 brings Event100 and
 * 101 brings Event101. Between events OnStep does the continuous work: Descend while wpTravel is
 * set, Cast while seqTimer is above zero. Event000 has to come first, because the dimming needs
 * its copy of the light and the boss scenes need myBossCC.
 */
#include "levels/opening/ls_tents_quest_level.h"

#include "camera_fx/fx_spawner.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "combat_data/projectile_script.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"
#include "items/weapon_full_desc.h"
#include "items/weapons_database.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"

namespace {

constexpr float SINKING_SPEED = 10;
constexpr Vec3 UPDRAUGHT_OFFSET{0, -4.5f, 0};
constexpr float LIGHT_AT_THE_BOTTOM = 0.5f;
constexpr Vec3 BOSS_ENTRANCE{7, 0, 0};

constexpr float CAST_SECONDS = 5;
constexpr int FIREBALLS_PER_CAST = 10;
constexpr int BEAMS_PER_CAST = 7;
constexpr float WAVE_WIDENING = 1.2f;
constexpr float FIREBALL_HEIGHT = 1.3f;
constexpr float FIREBALL_SPREAD = 6.5f;
constexpr float BEAM_LIFT = 0.43f;

constexpr int QUEST_EXP = 300;

using Premade = WeaponsDatabase::PremadeWeapons;
/// By class.
constexpr std::array DOZADIRUZUZ{Premade::DozadiruzuzWar, Premade::DozadiruzuzRog, Premade::DozadiruzuzMag,
                                 Premade::DozadiruzuzArch};

}  // namespace

void LS_TentsQuestLevel::Describe(TypeInfo<LS_TentsQuestLevel>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(jumppoints), MEMBER(well), MEMBER(travelingWP), MEMBER(wpDistTravelY),
                MEMBER(wpTravelTime), MEMBER(upperLevelToDisable), MEMBER(dirLight),
                MEMBER(magicParticlesPrefab), MEMBER(finalBoss), MEMBER(fxSpawner), MEMBER(FireballSound),
                MEMBER(wavespawnMarks), MEMBER(pickup), MEMBER(pickupParticleSystem));
    type.Handlers(MEMBER(Event000), MEMBER(EventJump), MEMBER(Event100), MEMBER(EventFinalEncounter),
                  MEMBER(Event101), MEMBER(BossCastEvent), MEMBER(BossCastEndEvent), MEMBER(EventPickup));
}
REGISTER_COMPONENT(LS_TentsQuestLevel);

void LS_TentsQuestLevel::Validate() const {
    if (jumppoints.size() < 2) Complain("needs jumppoints for two players");
}

void LS_TentsQuestLevel::OnStep() {
    StoryScript::OnStep();
    if (wpTravel) Descend();
    if (seqTimer > 0) Cast();
}

// The heroes come to the last camp.
void LS_TentsQuestLevel::Event000() {
    STANDARD_DIE_HANDLING();
    // A copy by value, taken before any dimming. Dim scales from it each time, so the light does
    // not darken on top of its own last result.
    daylight = *dirLight;
    myBossCC = finalBoss->GetComponent<CharController>();
    myBossCC->OnDie.Add(this, &LS_TentsQuestLevel::OnBossDie);
}

void LS_TentsQuestLevel::EventJump() {
    LevelSettings::BeginScript(true);
    // A copy, so that striking out taken points leaves jumppoints whole.
    std::vector<Ref<GameObject>> vacant = jumppoints;
    for (const Ref<CharController>& player : Players()) {
        // Players choose in turn, and each gets the nearest point still free. The list must not be
        // empty here, as the minimum of an empty range is undefined; hence at least one point for
        // each player.
        const Ref<GameObject> nearest = std::ranges::min(vacant, {}, [&](const Ref<GameObject>& point) {
            return Distance(point->LocalPosition(), player->Object().LocalPosition());
        });
        std::erase(vacant, nearest);
        WalkTo(player, nearest->LocalPosition(), 100);
    }
}

// A hero stands at the rim. When all do, they jump.
void LS_TentsQuestLevel::Event100() {
    const std::vector<Ref<CharController>> players = Players();
    // Counts arrivals, not players. With two players the first call makes it 1 and returns, and
    // the second makes it 2 and goes on.
    if (++arrivedCount < std::ssize(players)) return;
    for (const Ref<CharController>& player : players) {
        Puppet(player)->Jump();
        WalkTo(player, well->LocalPosition());
    }
    TimeEvent(1.5f, [this] {
        // The start height is read only now, right before the descent begins, and Descend
        // interpolates from it.
        startY = travelingWP->Object().LocalPosition().y;
        wpTravel = true;
    });
    // This comes one second after the descent has begun. wpTravelTime must be longer than that
    // second, or the updraughts would appear after Descend has done its clearing up.
    TimeEvent(2.5f, [this, players] {
        for (const Ref<CharController>& player : players) {
            const Ref<GameObject> updraught = World::Instantiate(magicParticlesPrefab, &player->Object());
            updraught->SetLocalPosition(updraught->LocalPosition() + UPDRAUGHT_OFFSET);
            spawnedMagicParticles.push_back(updraught);
        }
    });
}

// Moves the camera's waypoint by share of time, not by speed. From height 10 to a wpDistTravelY of
// -30, half the time gives -10 and a light of 0.75.
void LS_TentsQuestLevel::Descend() {
    wpTravelTimer += Clock::STEP;
    const float progress = Clamp01(wpTravelTimer / wpTravelTime);
    Vec3 place = travelingWP->Object().LocalPosition();
    place.y = Lerp(startY, wpDistTravelY, progress);
    travelingWP->Object().SetLocalPosition(place);
    Dim(Lerp(1.f, LIGHT_AT_THE_BOTTOM, progress));

    // The exchange is reached only past the halfway point and returns false just once, so the
    // scenery is switched off a single time.
    if (progress > 0.5f && !std::exchange(upperLeveldisabled, true)) {
        for (const Ref<GameObject>& scenery : upperLevelToDisable) scenery->SetActive(false);
    }
    // Clamp01 yields exactly 1 once the time is up, so the comparison is exact and this block ends
    // the travel on that step.
    if (progress == 1) {
        wpTravel = false;
        // The exchange leaves the member list empty, so no reference to a destroyed updraught
        // stays behind.
        for (const Ref<GameObject>& updraught : std::exchange(spawnedMagicParticles, {}))
            World::Destroy(updraught);
        TimeEvent(1.5f, [this] {
            travelingWP->ScriptBlocked = false;
            // Closes the script that EventJump began.
            LevelSettings::EndScript();
        });
    }
    // Caps the fall at SINKING_SPEED on each step of the descent: a vertical speed of -14 becomes
    // -10, while slower falls and upward motion stay as they are.
    for (const Ref<CharController>& player : Players()) {
        if (player->physComp->GetVelocityY() < -SINKING_SPEED) player->physComp->SetVelocityY(-SINKING_SPEED);
    }
}

void LS_TentsQuestLevel::Dim(float intensity) {
    // Goes through the three colours by member pointer. Each is scaled from the daylight copy, but
    // keeps its original alpha, which the multiplication could change too.
    for (Color Lighting::*light : {&Lighting::Sun, &Lighting::Ambient, &Lighting::Fog})
        (*dirLight).*light = (daylight.*light * intensity).WithAlpha((daylight.*light).a);
}

void LS_TentsQuestLevel::EventFinalEncounter() {
    finalBoss->SetActive(true);
    LevelSettings::BeginScript(true);
    // The target lies 7 units along x from where the boss stands now. Its arrival brings Event101,
    // which gives control back.
    WalkTo(myBossCC, finalBoss->LocalPosition() + BOSS_ENTRANCE, 101);
}

// The keeper has cut off their way back, and attacks.
void LS_TentsQuestLevel::Event101() {
    LevelSettings::EndScript();
}

// Sets the whole state of a cast anew. A positive seqTimer is what makes OnStep call Cast.
void LS_TentsQuestLevel::BossCastEvent() {
    targSequence = static_cast<Spell>(Random::Range(0, static_cast<int>(Spell::COUNT)));
    seqTimer = CAST_SECONDS;
    fxSpawnedCount = 0;
}

float LS_TentsQuestLevel::NextEffectTime() const {
    if (targSequence == Spell::Waves) {
        // Only the next mark is looked at, so wavespawnMarks must be in ascending order. Past the
        // last one, infinity keeps Cast from spawning more waves.
        return fxSpawnedCount < std::ssize(wavespawnMarks) ? wavespawnMarks[fxSpawnedCount]
                                                           : std::numeric_limits<float>::infinity();
    }
    const int count = targSequence == Spell::Fireballs ? FIREBALLS_PER_CAST : BEAMS_PER_CAST;
    // Even spacing from the start of the cast: fireballs at 0, 0.5, 1 and so on, beams about 0.71
    // seconds apart.
    return static_cast<float>(fxSpawnedCount) * CAST_SECONDS / static_cast<float>(count);
}

void LS_TentsQuestLevel::Cast() {
    // Fire or poison can kill it in mid-cast, and the end of the cast would stand the body up again.
    if (myBossCC->IsDead()) {
        seqTimer = 0;
        return;
    }
    seqTimer -= Clock::STEP;
    if (seqTimer <= 0) myBossCC->ForcePlayAnimation("GoldenBossLongcastEnd");
    // seqTimer counts down, so the time gone by is CAST_SECONDS minus seqTimer. With three
    // fireballs out the next is due at 1.5, and comes once seqTimer drops below 3.5. One step
    // spawns at most one effect.
    if (seqTimer >= CAST_SECONDS - NextEffectTime()) return;

    ++fxSpawnedCount;
    // The spell's number doubles as the effect's index, so the order of Spell and that of the
    // spawner's effects must stay the same.
    fxSpawner->SpawnFXEvent({static_cast<int>(targSequence), 0});
    GameObject& effect = *fxSpawner->lastSpawned;
    if (targSequence == Spell::Waves) effect.SetLocalScale(effect.LocalScale() * Vec3(1, 1, WAVE_WIDENING));
    if (targSequence == Spell::Fireballs) LaunchFireball(effect);
    if (targSequence == Spell::Beams) effect.SetLocalPosition(effect.LocalPosition() + BEAM_LIFT * Axis::Up);
}

void LS_TentsQuestLevel::LaunchFireball(GameObject& fireball) {
    const Vec3 source = fxSpawner->Object().LocalPosition();
    // Depth is random within 6.5 either side of zero, not of the spawner, whose own z is ignored.
    fireball.SetLocalPosition(
        {source.x, source.y + FIREBALL_HEIGHT, Random::Range(-FIREBALL_SPREAD, FIREBALL_SPREAD)});
    ProjectileScript& projectile = *fireball.GetComponent<ProjectileScript>();
    projectile.attached = false;
    // Turns the flight round along x, against the direction the projectile came with.
    projectile.speedX = -projectile.speedX;
    projectile.SetOwner(finalBoss);
    LevelSettings::PlaySound(FireballSound, 0.25f);
}

void LS_TentsQuestLevel::OnBossDie() {
    pickup->currentlyActive = true;
    pickupParticleSystem->SetActive(true);
}

// The weapon's dialog stops time, so the rest of the reward comes once that is closed.
void LS_TentsQuestLevel::EventPickup() {
    Descriptors weapons;
    for (const Ref<CharController>& player : Players())
        weapons.push_back(
            WeaponsDatabase::GetPremade(DOZADIRUZUZ.at(static_cast<size_t>(player->CharacterClass))));
    // The weapons are in the order of Players(), one for each, picked by class number. The order
    // of DOZADIRUZUZ must therefore match the class numbering, and at() throws for a class beyond
    // its four entries.
    AddNewItem({}, weapons, false);
    NextFrameEvent([] {
        Persistence::SteamSetAchievment(SteamAchievments::FindDozadiruzuz);
        PlayNewWeaponAnimations();
        PlayerSpawnpoint::UpdateAllCharacters();
        Persistence::AddLevelExp(QUEST_EXP);
        SetJournalEntry(LocMID::MM_JRN_QuestCompleted, LocMID::MM_QUEST_TENTS);
        Persistence::CloseQuest(LocMID::MM_QUEST_TENTS);
        Persistence::SetVar("Map.Deactivate.tentslevel", 1);
    });
    pickupParticleSystem->SetActive(false);
    // The delay lets the rewards queued for the next frame be saved before the level is finished.
    TimeEvent(1.5f, LevelSettings::FinishLevelG);
}
