/*
 * Opens the mixer with a chosen SDL driver and checks sources and clips, partly through the
 * started-clip event and partly by asking SDL_mixer what plays and how loud. Where a scene is
 * loaded, the mixer is opened first, because the music source plays as soon as it is enabled.
 */
#include <SDL_mixer.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "tests/support/BareSceneTest.h"

using testing::ElementsAre;

namespace {

class AudioTest : public BareSceneTest {
protected:
    AudioTest() { Resources::SetFolders({Resources::DefaultFolder()}); }

    // SDL reads the variable while opening, so it is set for that call alone and does not reach
    // later tests.
    static void OpenWithDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Mixer::Open();
        unsetenv("SDL_AUDIODRIVER");
    }
    static Ref<AudioSource> LoadSources() {
        Load(R"(<Object name="Effects"><AudioSource/></Object>
                <Object name="Music">
                  <AudioSource clip="Sounds/Music/Runner" stream="true" loop="true" playOnEnable="true" volume="0.5"/>
                </Object>)");
        return Find("Effects")->Get<AudioSource>();
    }
    static Ref<AudioClip> Tune() { return Resources::Load<AudioClip>("Sounds/Effects/BalalaikaSong"); }
};

TEST_F(AudioTest, WithoutADeviceClipsStillStartButNotOnAnInactiveSource) {
    std::vector<std::string> started;
    // The listener must be in place before the scene loads, or the start of the music would be
    // missed. The null clip and the inactive source add no entry.
    Mixer::OnClipStarted.Add(this, [&](const std::string& path) { started.push_back(path); });
    OpenWithDriver("none-such");
    const Ref<AudioSource> effects = LoadSources();
    effects->PlayOneShot(nullptr);
    effects->PlayOneShot(Tune());
    effects->Object().SetActive(false);
    effects->PlayOneShot(Tune());
    EXPECT_THAT(started, ElementsAre("Sounds/Music/Runner", Tune()->Path()));
}

TEST_F(AudioTest, EachSourceControlsItsOwnSoundsOnTheDevice) {
    OpenWithDriver("dummy");
    const Ref<AudioSource> effects = LoadSources();
    effects->PlayOneShot(Tune());
    effects->PlayOneShot(Tune());
    EXPECT_EQ(Mix_Playing(-1), 1) << "the same clip twice in one frame is one sound";
    Step();
    effects->PlayOneShot(Tune());
    EXPECT_EQ(Mix_Playing(-1), 2);

    // The effects drop to 128 / 4 = 32 while the music keeps its own 64. A volume of -1 asks
    // without changing anything.
    effects->SetVolume(0.25f);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    effects->Object().SetActive(false);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    Find("Music")->Destroy();
    Step();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, NoEffectOfTheGameIsSilentOrClips) {
    OpenWithDriver("dummy");
    const std::vector<std::string> paths = Resources::List("Sounds", AudioClip::EXTENSION, true);
    // With no files found, the loop would pass without testing anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        if (path.starts_with("Sounds/Music/")) continue;
        // Loading converts the file to the format of the open device, which is why this test opens
        // one. The peak is taken before the chunk is freed, since the samples lie inside it.
        Mix_Chunk* chunk = Mix_LoadWAV(Resources::Load<AudioClip>(path)->File().c_str());
        ASSERT_TRUE(chunk) << path;
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        const int peak = *std::max_element(samples, samples + chunk->alen / sizeof *samples);
        Mix_FreeChunk(chunk);
        EXPECT_GT(peak, 2000) << path;
        EXPECT_LT(peak, 26000) << path;
    }
}

}  // namespace
