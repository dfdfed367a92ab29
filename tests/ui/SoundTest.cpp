/*
 * Checks the music volume and the clips that start, from stored settings, from the settings window
 * and from changes of theme. MusicVolume reads the live audio source, so a test sees what is heard
 * and not merely what was saved. TakeSounds gives the clips started, so a test can tell a restart
 * from a theme that simply plays on.
 */
#include "tests/support/GameTest.h"
#include "ui/SelectableButton.h"
#include "ui/sound/SettingsPanel.h"
#include "ui/sound/SoundsButton.h"
#include "ui/sound/SwitchSound.h"

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The tests write to the store directly, so both keys must match, character for character, the
// ones the game reads. With a wrong key the launch cases would no longer differ from one another.
const std::string MUSIC_SWITCH = "SDJJFUEFUGFNAFNFNasdaFGJAGui@$Y@HFAF*73ASNFIMusic";
const std::string MUSIC_VOLUME = "SDJJFUEFUGFAFWBUG@@*(YHFAF*Y@RHUJNAFNFNASNFIMusic";

class SoundTest : public GameTest {
protected:
    void LaunchWithSettings() {
        LaunchScene(R"(
            <Use template="Sounds/Sound"/>
            <Object name="View"><Camera/><EscapeController/></Object>
            <Object name="Canvas">
              <Canvas camera="View"/>
              <SettingsPanel controller="Languages" holder="Panel" bakcgroundBrawn="Dim"/>
              <Object name="Open" position="0 400" size="100"><Button onClick="SettingsPanel.ShowSttings"/><ClickButton/></Object>
              <Object name="Dim" active="false"/>
              <Object name="Panel" active="false">
                <SoundSettings keyStorageSound="Music" toggle="Switch" slider="Volume"/>
                <Object name="Switch" position="0 200" size="100"><Toggle onValueChanged="SoundSettings.OnActivateSound"/></Object>
                <Object name="Volume" size="400 100"><Slider max="100" onValueChanged="SoundSettings.OnChangeSound"/></Object>
                <Object name="Languages">
                  <SelectableButtonController allButtons="ru, ja, en, es, pt"/>
                  <Repeat each="ru, ja, en, es, pt" as="code"><Object name="{code}"><SelectableButton/></Object></Repeat>
                </Object>
              </Object>
            </Object>)");
        RunFrames();
    }
    static float MusicVolume() { return SwitchSound::instance->source->Volume(); }
};

TEST_F(SoundTest, TheStoredSwitchAndVolumeDecideTheVolumeAtLaunch) {
    // A volume of 70 becomes 0.7, and 900 is held at 1. A damaged volume counts as full, but a
    // damaged switch counts as off once a readable volume stands beside it.
    const struct {
        const char *on, *volume;
        float heard;
    } cases[] = {
        {"damaged", "damaged", 1}, {"1", "damaged", 1}, {"0", "damaged", 0}, {"damaged", "70", 0}, {"0", "70", 0},
        {"1", "70", 0.7f},         {"1", "900", 1}};
    for (const auto& stored : cases) {
        Store(MUSIC_SWITCH, stored.on);
        Store(MUSIC_VOLUME, stored.volume);
        LaunchScene(R"(<Use template="Sounds/Sound"/>)");
        EXPECT_FLOAT_EQ(MusicVolume(), stored.heard) << stored.on << " " << stored.volume;
        EXPECT_EQ(Get<AudioSource>("Effects")->Volume(), 1);
        // Quitting makes the next case a fresh launch that has to read the store again.
        Quit();
    }
}

TEST_F(SoundTest, ChangesAreHeardOnceTheWindowCloses) {
    LaunchWithSettings();
    TakeSounds();
    Tap("Open");
    EXPECT_THAT(TakeSounds(), ElementsAre("Sounds/Effects/Click"));
    EXPECT_TRUE(Get<SelectableButton>("en")->IsSelected());
    EXPECT_EQ(SoundSettings::GetSoundValue(SoundTypeSettings::Music), 100);

    // The tap lands in the middle of a slider that runs to 100, so about 50 is set. The source
    // stays at 1 until the back key closes the window; the tolerance allows for one step of the
    // slider.
    Tap("Volume");
    EXPECT_EQ(MusicVolume(), 1);
    Back();
    EXPECT_FALSE(CanTap("Volume"));
    EXPECT_NEAR(MusicVolume(), 0.5f, 0.011f);

    // The first pass switches the music off and the second switches it on again, which shows that
    // the chosen volume outlives the switch.
    for (float heard : {0.f, 0.5f}) {
        Tap("Open");
        Tap("Switch");
        Back();
        EXPECT_NEAR(MusicVolume(), heard, 0.011f);
    }
}

TEST_F(SoundTest, MusicChangesOnlyWhenItHasTo) {
    const auto mainTheme = AnyOf("Sounds/Music/Windowsill", "Sounds/Music/Afternoon");
    LaunchScene(R"(<Use template="Sounds/Sound"/>)");
    SwitchSound& music = *SwitchSound::instance;
    music.ShowMainTheme();
    EXPECT_THAT(TakeSounds(), ElementsAre(mainTheme));

    music.ShowMiniGameTheme();
    music.ShowMiniGameTheme();
    music.ShowMiniGameRunnerTheme();
    EXPECT_FALSE(music.IsPlayMainTheme());
    // An empty list leaves the usual main themes in use. Asking for the mini-game theme twice
    // above starts its clip once.
    music.ResetMainAudio({});
    music.ShowMainTheme();
    EXPECT_THAT(TakeSounds(), ElementsAre("Sounds/Music/MiniGame", "Sounds/Music/Runner", mainTheme));

    // New main clips do not interrupt the one playing; they are taken up at the next
    // ShowMainTheme, even though a main theme is already on.
    music.ResetMainAudio({Resources::Load<AudioClip>("Sounds/Music/Festival")});
    EXPECT_THAT(TakeSounds(), IsEmpty());
    music.ShowMainTheme();
    EXPECT_THAT(TakeSounds(), ElementsAre("Sounds/Music/Festival"));
}

}  // namespace
