#pragma once

#include <string_view>

/// The names under which scene scripts tell of their scene (`SceneFacts`). The scripts that answer and
/// whoever asks both spell them from here, so that a name cannot change on one side alone. One name may serve
/// several scenes, each telling of its own.
namespace Fact {

// One thing (`SceneFacts::Thing`).
/// The tutorial's teacher, who stands aside until the heroes come to him.
inline constexpr std::string_view Teacher = "Teacher";
/// The tutorial's training dummy.
inline constexpr std::string_view Dummy = "Dummy";
/// The crystal to strike: in the invaders' ship, and on the deck of the ship's stage boss.
inline constexpr std::string_view Crystal = "Crystal";
/// The last of Rivur's columns, which the heroes strike while it glows.
inline constexpr std::string_view Column = "Column";
/// The library's necromancer, whose song raises the dead.
inline constexpr std::string_view Singer = "Singer";
/// The library's reader of the runes.
inline constexpr std::string_view Runereader = "Runereader";
/// What takes the fire: the dark mine's torch, and the torch that sets the besiegers' stores alight.
inline constexpr std::string_view Torch = "Torch";
/// The hostile mage: in the mines' hall, and the arch-mage of the finale.
inline constexpr std::string_view Mage = "Mage";
/// The barrier that guards the finale's arch-mage.
inline constexpr std::string_view Barrier = "Barrier";
/// The crystal golem in the mines' hall.
inline constexpr std::string_view Golem = "Golem";
/// The rope that sets the winch at the bottom of the lift shaft turning.
inline constexpr std::string_view Rope = "Rope";
/// The captive whom the heroes carry out of the besieged tavern.
inline constexpr std::string_view Captive = "Captive";
/// Where the tavern's captive is carried to.
inline constexpr std::string_view EndMark = "EndMark";
/// Where the farm's sacks are carried home to.
inline constexpr std::string_view EndMarker = "EndMarker";
/// The Weaver, who calls the storm in the ruins.
inline constexpr std::string_view Weaver = "Weaver";
/// The mage whom the ruins' last fight is against.
inline constexpr std::string_view FinalMage = "FinalMage";
/// A stage boss's fighter.
inline constexpr std::string_view Boss = "Boss";
/// The apparatus through which the tree's stage boss channels his lightning.
inline constexpr std::string_view Apparatus = "Apparatus";
/// The village's rugs, to be picked up, while they lie there.
inline constexpr std::string_view Rugs = "Rugs";
/// Where one talks to the village's smith.
inline constexpr std::string_view Smith = "Smith";
/// Where one talks to Rovadodo, the village's healer.
inline constexpr std::string_view Healer = "Healer";

// Things that share a part (`SceneFacts::Things`).
/// The tavern's front and middle doors.
inline constexpr std::string_view Doors = "Doors";
/// The finale's skeleton warriors.
inline constexpr std::string_view Warriors = "Warriors";
/// The farm's waypoints where an ambush lies in wait.
inline constexpr std::string_view Ambushes = "Ambushes";
/// The farm's waypoints that hold the camera until their fight is over.
inline constexpr std::string_view Gates = "Gates";
/// All of the farm's sacks.
inline constexpr std::string_view Sacks = "Sacks";
/// The farm's sacks that a hero has taken up once.
inline constexpr std::string_view SacksTakenUp = "SacksTakenUp";
/// The phantoms of the ruins' last fight.
inline constexpr std::string_view Phantoms = "Phantoms";
/// The ways out of the village.
inline constexpr std::string_view WaysOut = "WaysOut";

// Whether something holds (`SceneFacts::Holds`).
/// The tutorial's teacher is giving a lesson.
inline constexpr std::string_view LessonOn = "LessonOn";
/// The tutorial waits for the heroes to spend a point on the skill tree.
inline constexpr std::string_view AwaitsSkillTree = "AwaitsSkillTree";
/// Rivur's last column glows and can be struck.
inline constexpr std::string_view ColumnGlows = "ColumnGlows";
/// The golem of the mines' hall has turned to the heroes' side.
inline constexpr std::string_view GolemFriendly = "GolemFriendly";
/// The mines' ore cart has set out.
inline constexpr std::string_view UnderWay = "UnderWay";
/// The mines' ore cart waits on a wave or the lift.
inline constexpr std::string_view CartWaits = "CartWaits";
/// The ram cart has crashed into the besiegers' camp.
inline constexpr std::string_view Crashed = "Crashed";
/// The besiegers' stores are burning.
inline constexpr std::string_view Burning = "Burning";
/// The bridge's kegs are lit.
inline constexpr std::string_view Ignited = "Ignited";
/// The Weaver's storm is coming, and the heroes must keep by her.
inline constexpr std::string_view StormComing = "StormComing";
/// The ship boss's crystal lies open to blows.
inline constexpr std::string_view CrystalOpen = "CrystalOpen";
/// The tree's stage boss channels his lightning through the apparatus.
inline constexpr std::string_view Channelling = "Channelling";

// A count or a stage reached (`SceneFacts::Count`).
/// The tutorial's lesson, as `LS_TutorialScript::Lesson`.
inline constexpr std::string_view Lesson = "Lesson";
/// Zeru's gates: the rotations of waves begun.
inline constexpr std::string_view Rotation = "Rotation";
/// The fire boss's meteors still to fall in his bombardment; 1 or more while one is under way.
inline constexpr std::string_view Bombardment = "Bombardment";
/// The practice room: the player who sets up the Illusion at the altar, the row and column of the grid's
/// cursor, and the Illusion's level.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Row = "Row";
inline constexpr std::string_view GridColumn = Column;
inline constexpr std::string_view Level = "Level";
/// Followed by a slot's number, 0 to 7: the kind set up in that slot of the practice room's Illusion.
inline constexpr std::string_view Slot = "Slot";

}  // namespace Fact
