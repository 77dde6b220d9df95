/*
 * Reads a rig file into a flat list of bone names and a list of controls that refer to bones by
 * index. Names are entered as they are first met, so bones shared by several controls appear once.
 * The order of reading matters: the skeleton relies on the body being bone 0 and on the pelvis
 * control, if there is one, being the first control.
 */
#include "engine/animation/rig.h"

#include "engine/animation/pose.h"
#include "engine/resources/content.h"
#include "engine/resources/read.h"

namespace {

using Kind = Rig::Control::Kind;

size_t BoneIndex(Rig& rig, const std::string& name) {
    const size_t index = std::ranges::find(rig.bones, name) - rig.bones.begin();
    if (index == rig.bones.size()) rig.bones.push_back(name);
    return index;
}

// The reference is good until the next control is added, which may move the whole list.
Rig::Control& AddControl(Rig& rig, const std::string& name, Kind kind) {
    Rig::Control& control = rig.controls.emplace_back();
    control.name = name;
    control.kind = kind;
    return control;
}

void ReadTurning(Rig& rig, const ContentNode& controls, Kind kind) {
    for (const ContentNode& entry : controls.Entries()) {
        Rig::Control& control = AddControl(rig, entry.Key(), kind);
        for (const ContentNode& share : entry.Entries()) {
            // With shares of 0.4 and 0.6, a turn of 10 degrees gives the two bones 4 and 6.
            control.bones.push_back({BoneIndex(rig, share.Key()), ReadAs<float>(share)});
        }
        if (control.bones.empty()) entry.Fail("expected at least one bone");
    }
}

void ReadLimb(Rig& rig, const ContentNode& entry) {
    entry.AllowKeys({"arm", "leg", "holds"});
    const bool arm = entry.Has("arm");
    Rig::Control& control = AddControl(rig, entry.Key(), arm ? Kind::Arm : Kind::Leg);
    for (const std::string& bone : ReadAs<std::array<std::string, 3>>(entry.Require(arm ? "arm" : "leg"))) {
        control.bones.push_back({BoneIndex(rig, bone)});
    }
    if (entry["holds"]) control.holds = BoneIndex(rig, entry["holds"].Text());
}

}  // namespace

std::shared_ptr<const Rig> Rig::Load(const std::string& path) {
    const ContentNode& file = Content::Load("rigs", path);
    file.AllowKeys({"body", "pelvis", "ground", "toe", "turn", "aimed", "bones", "limbs", "sockets", "rest"});
    auto rig = std::make_shared<Rig>();
    BoneIndex(*rig, file.Require("body").Text());
    rig->ground = ReadOr(file["ground"], 0.f);
    rig->toe = ReadOr(file["toe"], 0.f);
    rig->turn = ReadOr(file["turn"], 0.f);
    if (file["pelvis"])
        AddControl(*rig, "at", Kind::Shift).bones.push_back({BoneIndex(*rig, file["pelvis"].Text())});
    ReadTurning(*rig, file["aimed"], Kind::Aim);
    ReadTurning(*rig, file["bones"], Kind::Turn);
    for (const ContentNode& limb : file["limbs"].Entries()) ReadLimb(*rig, limb);
    // A socket need not have a control; listing it as a bone is enough for the skeleton to place
    // it.
    for (const ContentNode& socket : file["sockets"].Items()) BoneIndex(*rig, socket.Text());
    // Comes after all controls exist, as each entry looks its control up by name.
    for (const ContentNode& entry : file["rest"].Entries()) {
        const auto control = std::ranges::find(rig->controls, entry.Key(), &Control::name);
        if (control == rig->controls.end()) entry.Fail("the rig has no control '" + entry.Key() + "'");
        control->rest = ReadPoseValue(entry);
    }
    return rig;
}

const Rig::Control* Rig::FindControl(std::string_view name) const {
    const auto found = std::ranges::find(controls, name, &Control::name);
    return found == controls.end() ? nullptr : &*found;
}
