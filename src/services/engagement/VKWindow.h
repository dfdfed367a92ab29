#pragma once

#include <string>

#include "platform/scene/Component.h"

/// A button of the social window, shown only while settings.json holds an address under `link`.
class SocialLink : public Component {
public:
    std::string link;

    void Describe(Fields& fields) override { fields.Required("link", link); }
};

/// Invites a player who has a flower to the game's social pages, at each start until they close it once. Without the
/// address of any of its pages it does not come.
class VKWindow : public Component {
public:
    static constexpr const char* KEY_IS_SHOW = "asdaGAUIGfwhfwahausgfsiW*Y$@UBHBD22222";

    static void ShowVKGroup();
    static void ShowFBGroup();
    static void ShowTwitterGroup();

    void Describe(Fields& fields) override;

    void ShowVK() { ShowVKGroup(); }
    void ShowFB() { ShowFBGroup(); }
    void ShowTwitter() { ShowTwitterGroup(); }
    void CloseWindow();

private:
    void OnStart() override;

    /// The window for players in Russian.
    Ref<SceneObject> _holder;
    Ref<SceneObject> _holderEn;
    /// The first-flower screen, which this window never covers.
    Ref<SceneObject> _chooseFlower;
};
