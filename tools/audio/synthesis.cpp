/*
 * Makes one clip by running sound programs one after another in a Workshop of its own. Each layer
 * is spoken, performed from a score or synthesised, then levelled and delayed; the layers are
 * mixed, folded into a loop if the recipe asks for it, and encoded at the final gain. The steps
 * hand each other paths of files in the workshop. Names such as raw.wav are used again by the next
 * layer, so the steps of one clip must not run side by side.
 */
#include "audio/synthesis.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>

#include "audio/workshop.h"

namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr const char* RATE = "44100";
// Layers are mixed this far below full scale, so that neither their sum nor later effects clip.
constexpr float HEADROOM_DB = -18;

/// Runs SoX repeatably, into floating-point samples.
std::string Sox(const Workshop& shop, const Command& inputs, const std::string& output,
                const std::string& effects) {
    Command command{"sox", "-R", "-V1"};
    command.insert(command.end(), inputs.begin(), inputs.end());
    command.insert(command.end(), {"-e", "floating-point", "-b", "32", shop.PathOf(output)});
    shop.Run(WithWords(command, effects));
    return shop.PathOf(output);
}

std::string Mix(const Workshop& shop, const std::vector<std::string>& files, const std::string& output,
                const std::string& effects) {
    Command inputs;
    // SoX refuses to mix a single input, so one file goes in as a plain input.
    if (files.size() > 1) inputs.push_back("-m");
    // The explicit volume of 1 matters: by default SoX divides each mixed input by their number,
    // which would make a layer quieter for every other one.
    for (const std::string& file : files) inputs.insert(inputs.end(), {"-v", "1", file});
    return Sox(shop, inputs, output, effects);
}

std::string Speak(const Workshop& shop, const Layer& layer) {
    const std::string sound = shop.PathOf("speech.wav");
    // The text goes through a file, so a line that begins with a dash is not taken for an option.
    shop.Run(WithWords({"espeak-ng", "-a", "60", "-w", sound, "-f", shop.Write("speech.txt", layer.speech)},
                       layer.voice));
    return sound;
}

std::string Perform(const Workshop& shop, const std::string& score) {
    const std::string midi = shop.PathOf("score.mid");
    const std::string report = shop.Run({"abc2midi", shop.Write("score.abc", score), "-o", midi});
    static const std::regex complaint("(Error|Warning) in line.*");
    // Complaints are looked for in the printed text, so a faulty score is refused even when the
    // program ends with success.
    if (std::smatch found; std::regex_search(report, found, complaint)) throw std::runtime_error(found.str());

    const std::string sound = shop.PathOf("score.wav");
    shop.Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", RATE, "-O", "float", "-F",
              sound, SOUND_FONT, midi});
    return sound;
}

/// The first number on the line of a program's report that begins with `name`.
float Figure(const std::string& report, const std::string& name) {
    std::smatch found;
    // The line must follow a line break, so the report's first line is never matched. From "Pk lev
    // dB -12.50" this takes -12.5; for stereo the first column is the overall level. Silence is
    // reported as "-inf", which does not match and so throws.
    if (!std::regex_search(report, found, std::regex("\n" + name + " +(-?[0-9.]+)")))
        throw std::runtime_error("cannot measure its " + name + "; is it silent?");
    return std::stof(found.str(1));
}

/// The length of the score last performed, to the nearest quaver. It assumes one tempo throughout.
float ScoreSeconds(const Workshop& shop) {
    const std::string report = shop.Run({"midistats", shop.PathOf("score.mid")});
    // Pulses divided by pulses per quarter note give beats, and doubling before rounding keeps
    // half beats. 15300 pulses at 480 are 31.875 beats, rounded to 32, which last 16 s at tempo
    // 120.
    const float beats = std::round(2 * Figure(report, "npulses") / Figure(report, "ppqn")) / 2;
    return beats * 60 / Figure(report, "tempo");
}

std::string MakeLayer(const Workshop& shop, const Layer& layer, bool stereo, const std::string& output) {
    const std::string format = fmt::format("channels {} rate {}", stereo ? 2 : 1, RATE);
    std::string source;
    if (!layer.speech.empty()) {
        // The voice is brought to a peak of -6 dB before the layer's effects, so a compressor
        // among them meets the same level for every line.
        source = Sox(shop, {Speak(shop, layer)}, "raw.wav", format + " gain -n -6 " + layer.sox);
    } else if (!layer.score.empty()) {
        // The synthesiser's last seconds of silence are cut off.
        const std::string trimmed = " gain -n -6 reverse silence 1 0.01 -66d reverse ";
        // SoX cuts silence from the front, so the sound is turned round for the cut and back
        // again.
        source = Sox(shop, {Perform(shop, layer.score)}, "raw.wav", format + trimmed + layer.sox);
    } else {
        source = Sox(shop, {"-r", RATE, "-c", "1", "-n"}, "raw.wav", layer.sox);
    }
    // The layer is normalised once more, so its gain counts from the same level whatever its
    // effects did: a gain of -6 puts the peak at -24 dB.
    return Sox(shop, {source}, output,
               fmt::format("gain -n {} pad {}", HEADROOM_DB + layer.gainDb, layer.startSeconds));
}

std::string FoldIntoLoop(const Workshop& shop, const std::string& sound, float seconds) {
    // The silence added makes both cuts full length. For a loop of 16 s and a sound of 18.5 s, the
    // head is 0 to 16 and the tail 16 to 32, whose 2.5 s of sound land on the beginning. Anything
    // beyond twice the loop is dropped.
    const std::string padded = fmt::format("pad 0 {0} trim ", 2 * seconds);
    return Mix(shop,
               {Sox(shop, {sound}, "head.wav", padded + fmt::format("0 {}", seconds)),
                Sox(shop, {sound}, "tail.wav", padded + fmt::format("{0} {0}", seconds))},
               "loop.wav", "");
}

/// The gain that brings a sound to the recipe's peak or to its loudness, whichever it reaches first.
float FinalGainDb(const Workshop& shop, const std::string& sound, const Recipe& recipe) {
    const std::string report = shop.Run({"sox", sound, "-n", "stats"});
    // The smaller gain keeps both limits. With targets of -21 peak and -41 RMS, a sound at -15 and
    // -30 would need -6 and -11, so it gets -11. A loudness of 0 leaves any peak target below 0 to
    // decide.
    return std::min(recipe.peakDb - Figure(report, "Pk lev dB"),
                    recipe.loudnessDb - Figure(report, "RMS lev dB"));
}

}  // namespace

void Synthesise(const Recipe& recipe, const std::string& file) {
    const Workshop shop;
    std::vector<std::string> layers;
    for (const Layer& layer : recipe.layers) {
        layers.push_back(MakeLayer(shop, layer, recipe.stereo, fmt::format("layer{}.wav", layers.size())));
    }
    std::string sound = Mix(shop, layers, "mix.wav", recipe.finish);
    // ScoreSeconds reads the score.mid left by the layers, so it has to come after them.
    const float loopSeconds = recipe.loopsWithScore ? ScoreSeconds(shop) : recipe.loopSeconds;
    if (loopSeconds > 0) sound = FoldIntoLoop(shop, sound, loopSeconds);
    // The gain is measured on the folded sound, since the overlap can raise its peak. Only this
    // last step writes outside the workshop.
    shop.Run({"sox", "-R", "-V1", sound, "-C", "3", file, "gain",
              std::to_string(FinalGainDb(shop, sound, recipe))});
}
