/*
 * Checks when a source counts as playing although no sound device is there, and that a missing
 * clip leaves an error and silence.
 */
#include "engine/audio/audio_source.h"
#include "support/game_test.h"

namespace {

class AudioTest : public GameTest {
protected:
    static Ref<AudioSource> NewSource() {
        return World::CreateObject("Speaker")->AddComponent<AudioSource>();
    }

    const Asset<AudioClip> tune{"Music/village"};
};

TEST_F(AudioTest, WithoutADeviceAClipLastsItsLengthEvenWhilePaused) {
    const Ref<AudioSource> source = NewSource();
    Clock::SetScale(0);
    source->Pitch = 4;
    source->PlayOneShot(tune);
    // Pitch 4 plays a tune in a quarter of its length: one of 60 seconds would still play at 14.95
    // and be over at 15.05.
    RunSeconds(tune->length / 4 - 0.05f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->Clip = tune;
    source->Loop = true;
    source->Play();
    source->PlayOneShot(tune);
    // By now the one-shot is long over, so only the loop can keep the source playing.
    RunSeconds(tune->length);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AMissingClipIsNamedAndNothingPlays) {
    const Ref<AudioSource> source = NewSource();
    source->PlayOneShot(Asset<AudioClip>("Sounds/Nowhere"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(TookError("Sounds/Nowhere"));
}

}  // namespace
