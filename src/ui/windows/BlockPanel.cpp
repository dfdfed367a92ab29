/*
 * Shows a tinted panel for a given time, or until it is hidden sooner.
 */
#include "ui/windows/BlockPanel.h"

#include "platform/widgets/Image.h"

REGISTER_COMPONENT(BlockPanel);

void BlockPanel::Describe(Fields& fields) {
    fields.Required("blockPanel", _blockPanel);
    fields.Required("image", _image);
    fields.Required("loading", _loading);
}

void BlockPanel::ShowBlockPanel(float time, Color color) {
    _image->SetColor(color);
    _loading->SetColor(Color::White().WithAlpha(color.a));
    // An earlier timer would close the panel too soon: with calls of 5 seconds at 0 and at 3, it
    // closes at 8, not at 5.
    _blockPanelCorotine.Stop();
    if (!Object().ActiveInHierarchy()) return;
    _blockPanel->SetActive(true);
    _blockPanelCorotine = After(time, [this] { _blockPanel->SetActive(false); });
}

void BlockPanel::HideBlocPanel() {
    _blockPanelCorotine.Stop();
    _blockPanel->SetActive(false);
}
