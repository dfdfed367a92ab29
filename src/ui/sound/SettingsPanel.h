#pragma once

#include "core/localization/LocalizationManager.h"
#include "platform/scene/Component.h"

class SelectableButtonController;

/// The settings window: the language buttons and the two sound channels. New volumes take effect when it closes.
class SettingsPanel : public Component {
public:
    static inline Ref<SettingsPanel> instance;
    static inline Event<> OnChangeSound;

    void Describe(Fields& fields) override;

    void ShowSttings();
    void Save();
    void ChangeLanguage(Language language);

    /// The language buttons, in the order Russian, Japanese, English, Spanish, Portuguese.
    Ref<SelectableButtonController> controller;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { MarkCurrentLanguage(); }
    void MarkCurrentLanguage();
    void SetShown(bool shown);

    Ref<SceneObject> _holder;
    Ref<SceneObject> _bakcgroundBrawn;
};
