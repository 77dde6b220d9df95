#pragma once

#include <string>
#include <vector>

/// One strand of a clip: speech, a score, or else whatever its effects synthesise.
struct Layer {
    /// SoX effects: they make the sound when there is no other source, and treat it otherwise.
    std::string sox;
    std::string speech;
    /// eSpeak's options.
    std::string voice;
    /// A tune in ABC notation.
    std::string score;
    float startSeconds = 0;
    float gainDb = 0;
};

/// All that decides one clip.
struct Recipe {
    /// Below the audio folder, without extension.
    std::string path;
    /// For messages.
    std::string origin;
    std::vector<Layer> layers;
    /// SoX effects on the mix.
    std::string finish;
    float peakDb = 0;
    /// The most that its RMS level may be; the peak then stays lower.
    float loudnessDb = 0;
    bool stereo = false;
    /// Above 0, whatever sounds later than this is laid over the beginning, so that the clip loops.
    float loopSeconds = 0;
    /// The same at the end of the first layer's score.
    bool loopsWithScore = false;

    /// Changes whenever the clip would.
    std::string Fingerprint() const;
};

/// Every effect, tune and voiced line of the content; see docs/content/sound.md.
std::vector<Recipe> ReadRecipes();
