/*
 * Real game sounds are mixed through a loopback device and measured, so that loudness is tested as
 * numbers. Listen runs the game frame by frame, renders the same stretch of sound and returns its
 * peak, its average level and how often it came near full scale; Noted also puts these into the
 * test report. The tests compare music, blows and spoken lines, let a device arrive late, and fill
 * a fight with enemies. The last test needs no mixer and looks at the tunes' files themselves.
 */
#include "core/level_settings.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/ogg_file.h"
#include "engine/resources/content.h"
#include "support/fight_test.h"

namespace {

float Decibels(double amplitude) {
    // The tiny addend keeps silence finite, at -180. Full scale, an amplitude of 1, is 0, and half
    // of it is about -6.
    return static_cast<float>(20 * std::log10(amplitude + 1e-9));
}

/// What came out of the mixer, in decibels below full scale.
struct Levels {
    float peak = 0;
    float rms = 0;
    /// The share of the frames that came near enough to full scale for the limiter to have acted.
    float limited = 0;
};

/// A level with the options at their loudest, heard through the loopback device.
class Mix : public FightTest {
protected:
    Mix() {
        AddSecondPlayer(CharClass::Mage);
        // The menu tune is set but not started, so that a test begins in silence and chooses its
        // own music.
        Enter("base: kits/yard\nAudioSource: {Clip: Music/menu, PlayAtStart: false}");
        RunSeconds(2);
    }

    // The callback comes before the frame and Update after it, so a sound started in a frame is in
    // that frame's samples. The span must come to at least one frame, since the results are
    // divided by the number of frames and of samples.
    Levels Listen(float seconds, const std::function<void(int frame)>& play = {}) {
        constexpr float NEARLY_FULL = 0.95f;
        const int frames = RoundToInt(seconds / Clock::FRAME);
        // Many seconds of small squares are added up here; in a float the quiet ones would be lost
        // once the sum had grown.
        double energy = 0;
        size_t count = 0;
        float peak = 0;
        int limited = 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (play) play(frame);
            RunFrames(1);
            output->Update();
            float framePeak = 0;
            for (const float sample : output->Render(RoundToInt(AudioOutput::LOOPBACK_RATE * Clock::FRAME))) {
                energy += sample * sample;
                framePeak = std::max(framePeak, std::abs(sample));
                ++count;
            }
            peak = std::max(peak, framePeak);
            // Counts a frame once, however many of its samples are too loud.
            limited += framePeak > NEARLY_FULL;
        }
        return {Decibels(peak), Decibels(std::sqrt(energy / static_cast<double>(count))),
                static_cast<float>(limited) / static_cast<float>(frames)};
    }

    /// Puts the figures into the report that --gtest_output writes.
    static Levels Noted(const std::string& name, const Levels& levels) {
        RecordProperty(name, fmt::format("peak {:.1f} dB, rms {:.1f} dB, limited {:.1f} %", levels.peak,
                                         levels.rms, 100 * levels.limited));
        // Hands the levels back, so that a call can be wrapped around Listen inside an
        // expectation.
        return levels;
    }

    static void PlayTune(const std::string& path) {
        LevelSettings::GetMusicAudioSource()->Clip = Asset<AudioClip>(path);
        LevelSettings::GetMusicAudioSource()->Play();
    }

    /// Returns its length.
    static float Speak(const std::string& language) {
        const Asset<AudioClip> line(language + "/Levels/Death/02");
        LevelSettings::GetVoiceAudioSource()->PlayOneShot(line);
        return line->length;
    }

    /// Reset and emplaced again for a device that comes late.
    std::optional<AudioOutput> output{std::in_place, AudioOutput::Device::Loopback};
};

TEST_F(Mix, TunesEffectsAndLinesAreHeardAndVoicesStandAboveTheMusic) {
    ASSERT_EQ(AudioListener::Volume(), 5);
    EXPECT_LT(Listen(0.5f).peak, -80);

    PlayTune("Music/boss");
    const Levels music = Noted("music", Listen(10));
    EXPECT_GT(music.rms, -33);
    LevelSettings::GetMusicAudioSource()->Stop();
    // Listened to only to let the music die away, so that it isn't measured as part of the blow.
    Listen(0.5f);

    Hero().PlaySound(Asset<AudioClip>("Sounds/Fight/metsword_hit"));
    // The span is short on purpose: the average over a longer one would sink with the silence
    // after the blow.
    EXPECT_GT(Noted("blow", Listen(0.15f)).rms, music.rms);
    Listen(1);

    for (const std::string language : {"EN", "RU"}) {
        // 6 decibels are about twice the amplitude.
        EXPECT_GT(Noted(language, Listen(Speak(language))).rms, music.rms + 6) << language;
    }

    PlayTune("Music/boss");
    EXPECT_EQ(Noted("music_and_line", Listen(Speak("EN"))).limited, 0);
}

TEST_F(Mix, WhatBeganBeforeTheDeviceCameIsHeardOnlyForWhatIsLeftOfIt) {
    output.reset();
    const Asset<AudioClip> blow("Sounds/Fight/metsword_hit");
    Hero().PlaySound(blow);
    // Over, but still lingering for a device that lags.
    RunSeconds(blow->length + 0.1f);
    output.emplace(AudioOutput::Device::Loopback);
    EXPECT_LT(Listen(0.3f).peak, -80) << "a blow that was over";

    output.reset();
    const float line = Speak("EN");
    // With a line of 4 seconds, 2 pass unheard, then 1.7 are measured and 0.5 more run past its
    // end at 4. If the late device had played it from its start, the last 2 seconds would still be
    // full of speech.
    RunSeconds(line / 2);
    output.emplace(AudioOutput::Device::Loopback);
    RecordProperty("line_seconds", fmt::format("{:.1f}", line));
    EXPECT_GT(Listen(line / 2 - 0.3f).rms, -40) << "the rest of the line";
    Listen(0.5f);
    EXPECT_LT(Listen(line / 2).peak, -80) << "the line from its start";
}

TEST_F(Mix, ABusyFightNeitherClipsNorLeansOnTheLimiter) {
    std::vector<Ref<CharController>> enemies;
    for (const char* kind :
         {"slave1", "slave2", "sailor", "strongman", "infant", "archer", "footman", "crawler"}) {
        // The size before each spawn decides the side, so enemies appear by turns 3 to the right
        // and 3 to the left of the hero.
        const float side = enemies.size() % 2 == 0 ? 3 : -3;
        enemies.push_back(LevelSettings::SpawnAICharacter(Template(std::string("enemies/") + kind),
                                                          Hero().Object().Position() + side * Axis::Right)
                              ->GetComponent<CharController>());
    }
    int blows = 0;
    // Each fighter has the counter, the players too, so blows in both directions count.
    for (const auto& fighter : CharController::All()) fighter->OnHit.Add(&*fighter, [&](int) { ++blows; });
    PlayTune("Music/battle");

    const Levels fight = Noted("fight", Listen(30, [&](int frame) {
                                   if (frame % 600 == 0) Speak("EN");
                                   for (const auto& fighter : CharController::All()) {
                                       // Refilled every frame, so that nobody dies or tires and
                                       // the fight stays busy for all 30 seconds.
                                       fighter->CurrentLife = fighter->MaxLife;
                                       fighter->CurrentStamina = fighter->MaxStamina;
                                   }
                                   // The pad holds the button for 6 frames and lets go for 6,
                                   // which makes a new press every 12. The second player strikes
                                   // in the same rhythm through his own input.
                                   pad.Set(PadElement::A, frame % 12 < 6);
                                   Hero(1).InputStrike(frame % 12 == 0 ? AttackId::Strike1 : AttackId::None);
                               }));
    RecordProperty("blows", blows);
    // Without enough blows the levels below would say nothing about a busy fight.
    EXPECT_GT(blows, 30);
    // 0 is full scale; the hundredth allows for rounding.
    EXPECT_LE(fight.peak, 0.01f);
    EXPECT_LT(fight.limited, 0.02f);
}

using Tunes = GameTest;

TEST_F(Tunes, LastAMinuteAndLoopWithoutAGap) {
    for (const std::string& name : Content::ListFiles("music", ".abc")) {
        // A tune with a line that begins with "% once" is left out of both checks.
        if (Content::ReadFile("music/" + name + ".abc").find("\n% once") != std::string::npos) continue;
        const Asset<AudioClip> tune("Music/" + name);
        EXPECT_GE(tune->length, 60) << name;

        // The last notes ring over the first, so even the first hundredth of a second is not silent.
        OggFile file(tune->file);
        // Room for a hundredth of a second in all channels: at 48000 samples a second in stereo
        // that would be 480 * 2 = 960 values.
        std::vector<int16_t> start(file.Rate() / 100 * file.Channels());
        EXPECT_GT(std::ranges::max(file.Read(start, false)), 20) << name;
    }
}

}  // namespace
