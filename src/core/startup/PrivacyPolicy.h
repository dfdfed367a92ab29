#pragma once

#include "platform/scene/Component.h"

/// Shows the privacy notice at every start until the player accepts it.
class PrivacyPolicy : public Component {
public:
    static constexpr const char* KEY_PRIVACY_POLICY = "KEY_PRIVACY_POLICY";

    void Describe(Fields& fields) override;
    void Accept();

private:
    void OnCreate() override;

    Ref<SceneObject> _holder;
};

/// Opens the privacy policy's page. It hides itself when the settings name no such page.
class PrivacyPolicyButton : public Component {
public:
    void Describe(Fields& fields) override;
    void OpenPrivacyPolicy();

private:
    void OnCreate() override;
};
