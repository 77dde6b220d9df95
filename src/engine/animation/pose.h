#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/pose_value.h"

class ContentNode;
struct Rig;

/// A pose while clips are being put together: the settings that it makes, by their key in content.
struct Pose {
    struct Setting {
        PoseValue numbers{};
        const ContentNode* node = nullptr;
        /// Adds to whatever lies below instead of replacing it.
        bool additive = false;
    };

    /// Lays `over` on top of this pose.
    void Layer(const Pose& over);
    /// Left for right. Only the rig's controls change.
    Pose Mirrored(const Rig& rig) const;

    std::map<std::string, Setting> settings;
};

/// One number, a list of them, or `hold DISTANCE`.
PoseValue ReadPoseValue(const ContentNode& node);
PoseValue Sum(PoseValue a, const PoseValue& b);

/// The parts of `text` between separators, leaving out empty ones.
std::vector<std::string> SplitWords(std::string_view text, char separator = ' ');

/// A file under content/clips, together with the files that it uses.
class ClipFile {
public:
    /// Words to be exchanged for others in the keys of a clip.
    using Words = std::map<std::string, std::string>;

    struct Found {
        const ContentNode* node = nullptr;
        std::string file;
    };

    explicit ClipFile(const std::string& path);

    /// Lets names be looked up in one more file, after those known so far.
    void Use(const std::string& path);
    /// The first entry `name` of a section, other than `except`; its node is null when there is none.
    Found Find(std::string_view section, std::string_view name, const ContentNode* except = nullptr) const;
    const Rig* GetRig() const { return rig; }

    /// `node` is an expression such as "mirror step + carry", a map of settings, or a list of these as
    /// layers.
    Pose ReadPose(const ContentNode& node, const Words& words) const;

private:
    Pose ReadPose(const ContentNode& node, const Words& words, const ContentNode* owner, int depth) const;
    Pose ReadExpression(const ContentNode& node, const Words& words, const ContentNode* owner,
                        int depth) const;

    std::vector<std::string> files;
    const Rig* rig = nullptr;
};

/// The words of a scalar after exchanging. A `$word` that is left over fails.
std::vector<std::string> ExchangedWords(const ContentNode& node, const ClipFile::Words& words);
