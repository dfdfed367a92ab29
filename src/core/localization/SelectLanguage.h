#pragma once

#include "core/localization/LocalizationManager.h"
#include "ui/SelectableButton.h"

/// One language's radio button in the settings window.
class SelectLanguage : public SelectableButton {
public:
    Language language = Language::Non;

    void Describe(Fields& fields) override;
    void ClickButton() override;
};
