#include "audio/recipes.h"

#include <fmt/format.h>

#include <regex>

#include "engine/resources/content.h"
#include "engine/resources/read.h"

namespace {

// The listener's gain reaches 5 (+14 dB). Voices play at volume 1 and must stand above the music.
constexpr float VOICE_PEAK_DB = -15.5f;
constexpr float MUSIC_PEAK_DB = -21;
// Tunes are matched by loudness: at equal peaks a calm one would be much louder than one with drums.
constexpr float MUSIC_LOUDNESS_DB = -41;
constexpr float EFFECT_PEAK_DB = -10;

// A hall, and a dip where speech is understood.
constexpr const char* MUSIC_FINISH = "highpass 35 equalizer 2500 1q -2 pad 0 1.5 reverb 45 50 90 100 15 -5";
// Evens out the syllables, so that a line is louder for the same peak.
constexpr const char* VOICE_TREATMENT =
    "highpass 70 compand 0,0.02 6:-70,-70,-50,-40,-30,-16,0,-12 0 -20 0.002";

// Raise it when the way clips are made changes.
constexpr int RECIPE_VERSION = 1;

struct Language {
    const char* key;
    const char* folder;
};
constexpr Language LANGUAGES[] = {{"en", "EN"}, {"ru", "RU"}};

std::string ScoreOf(const std::string& notes, int instrument) {
    constexpr int DRUMS = -1;
    const std::string setting = instrument == DRUMS ? "channel 10" : fmt::format("program {}", instrument);
    return fmt::format("X:1\nM:none\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI {}\n{}\n", setting, notes);
}

/// SoX turns a falling "/" sweep of any wave but a sine into a constant. Its "-" sweep is the same curve.
std::string WithWorkingSweeps(const std::string& effects) {
    static const std::regex sweep("((?:sawtooth|triangle|square|trapezium)(?: mix| amod| fmod)? [0-9.]+)/");
    return std::regex_replace(effects, sweep, "$1-");
}

Layer ReadLayer(const ContentNode& node) {
    if (node.IsScalar()) return {.sox = WithWorkingSweeps(node.Text())};
    node.AllowKeys({"sox", "say", "voice", "notes", "instrument", "at", "gain"});
    return {
        .sox = WithWorkingSweeps(ReadAs<std::string>(node["sox"])),
        .speech = ReadAs<std::string>(node["say"]),
        .voice = ReadAs<std::string>(node["voice"]),
        .score = node["notes"] ? ScoreOf(node["notes"].Text(), ReadAs<int>(node.Require("instrument"))) : "",
        .startSeconds = ReadOr(node["at"], 0.f),
        .gainDb = ReadOr(node["gain"], 0.f)};
}

Recipe ReadEffect(const std::string& path) {
    const ContentNode& node = Content::Load("sounds", path);
    node.AllowKeys({"layers", "then", "peak", "loop"});
    Recipe recipe{.path = path,
                  .origin = node.Where().Text(),
                  .finish = ReadAs<std::string>(node["then"]),
                  .peakDb = ReadOr(node["peak"], EFFECT_PEAK_DB),
                  .loopSeconds = ReadOr(node["loop"], 0.f)};
    for (const ContentNode& layer : node.Require("layers").Items()) recipe.layers.push_back(ReadLayer(layer));
    if (recipe.layers.empty()) node.Fail("expected at least one layer");
    return recipe;
}

Recipe ReadTune(const std::string& name) {
    const std::string file = "music/" + name + ".abc";
    const std::string score = Content::ReadFile(file);
    return {.path = "Music/" + name,
            .origin = file,
            .layers = {{.score = score}},
            .finish = MUSIC_FINISH,
            .peakDb = MUSIC_PEAK_DB,
            .loudnessDb = MUSIC_LOUDNESS_DB,
            .stereo = true,
            .loopsWithScore = score.find("\n% once") == score.npos};
}

/// A caption without its colour tags and key placeholders.
std::string Spoken(const std::string& caption) {
    static const std::regex markup("<[^>]*>|\\{[^}]*\\}");
    return std::regex_replace(caption, markup, "");
}

Recipe ReadLine(const ContentNode& row, const Language& language) {
    const ContentNode& speaker = row["voice"] ? row["voice"] : row.Require("speaker");
    const ContentNode& voice = Content::Load("", "voices")[speaker.Text()];
    if (!voice) speaker.Fail("voices.yaml has no voice '" + speaker.Text() + "'");
    voice.AllowKeys({"en", "ru", "then"});
    // A breath at the end keeps the caption up a moment longer.
    return {.path = fmt::format("{}/{}", language.folder, row.Require("clip").Text()),
            .origin = row.Where().Text(),
            .layers = {{.sox = VOICE_TREATMENT,
                        .speech = Spoken(row.Require(language.key).Text()),
                        .voice = voice.Require(language.key).Text()}},
            .finish = "pad 0.05 0.6 " + ReadAs<std::string>(voice["then"]),
            .peakDb = VOICE_PEAK_DB};
}

}  // namespace

std::string Recipe::Fingerprint() const {
    std::string all = fmt::format("{}|{}|{}|{}|{}|{}|{}", RECIPE_VERSION, finish, peakDb, loudnessDb, stereo,
                                  loopSeconds, loopsWithScore);
    for (const Layer& layer : layers) {
        all += fmt::format("|{}|{}|{}|{}|{}|{}", layer.sox, layer.speech, layer.voice, layer.score,
                           layer.startSeconds, layer.gainDb);
    }
    return fmt::format("{:016x}", std::hash<std::string>()(all));
}

std::vector<Recipe> ReadRecipes() {
    std::vector<Recipe> recipes;
    for (const std::string& name : Content::ListFiles("music", ".abc")) recipes.push_back(ReadTune(name));
    for (const std::string& path : Content::List("sounds")) recipes.push_back(ReadEffect(path));
    for (const std::string& area : Content::List("lines")) {
        for (const ContentNode& row : Content::Load("lines", area).Items()) {
            for (const Language& language : LANGUAGES) recipes.push_back(ReadLine(row, language));
        }
    }
    return recipes;
}
