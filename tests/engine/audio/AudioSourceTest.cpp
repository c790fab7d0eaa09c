/*
 * Checks clip loading and playback against WAV data built in memory and written to a temporary
 * asset folder. SetUp points the application at that folder before a test loads anything, so the
 * tests name clips relative to it and without an extension. Playback is driven by stepping frames,
 * which keeps the moment a clip ends repeatable.
 */
#include "engine/audio/AudioSource.h"
#include "engine/GameObject.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <cstring>

using namespace Engine;

namespace {

// A mono 16-bit PCM WAV image of the given length.
std::string Wav(float seconds, int rate = 8000) {
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    const std::uint32_t dataSize = samples * 2;
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xff));
    };
    out += "RIFF";
    // Counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header,
    // then the samples. For 0.25 s at 8000 Hz that is 2000 samples, 4000 data bytes and a size of
    // 4036.
    u32(36 + dataSize);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataSize);
    out.append(dataSize, '\0');
    return out;
}

class AudioSourceTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().AssetsPath = _assets.Path();
        _assets.Write("Sounds/Tap.wav", Wav(0.25f));
        // Carries the RIFF and WAVE tags but no fmt chunk, so Load finds the file and must throw,
        // where a missing file gives null.
        _assets.Write("Sounds/Broken.wav", "RIFFxxxxWAVEdata");
    }
    QuarvelTest::TempDir _assets;
};

TEST_F(AudioSourceTest, LoadsClipsByPathWithTheirLength) {
    auto clip = AudioClip::Load("Sounds/Tap");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length, 0.25f, 1e-4);
    EXPECT_EQ(clip->Frequency, 8000);
    EXPECT_EQ(AudioClip::Load("Sounds/Tap"), clip);
    EXPECT_EQ(AudioClip::Load("Sounds/None"), nullptr);
    EXPECT_THROW(AudioClip::Load("Sounds/Broken"), ResourceError);
}

TEST_F(AudioSourceTest, PlaysToTheEndOnUnscaledTimeUnlessLooping) {
    auto go = GameObject::Create("SceneSounds");
    auto once = go->AddComponent<AudioSource>();
    auto looped = go->AddComponent<AudioSource>();
    once->SetClip(AudioClip::Load("Sounds/Tap"));
    looped->SetClip(AudioClip::Load("Sounds/Tap"));
    looped->Loop = true;
    once->Play();
    looped->Play();
    // With scaled time stopped, the clip can finish only if playback counts unscaled time.
    Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_TRUE(once->IsPlaying());
    // The clip has to end after frame 10 and by frame 16.
    Frames(6);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    once->Play();
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_FLOAT_EQ(once->Position(), 0.0f);
}

TEST_F(AudioSourceTest, AsynchronousLoadCompletesOnALaterFrame) {
    auto request = AudioClip::LoadAsync("Sounds/Tap");
    EXPECT_FALSE(request->IsDone());
    Frames(1);
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Asset);
}

} // namespace
