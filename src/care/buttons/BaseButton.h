#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

class BaseCooldownObject;
class Image;
class Label;
class SpecialButtons;

/// A button of a grid of due needs. Its tag, by which tutorials and quests find it, follows its need.
class BaseButton : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init(BaseCooldownObject& need, SpecialButtons& controller);
    void ClickButton();
    void Glow() { FadeGlow(1); }
    void HideGlow() { FadeGlow(0); }

protected:
    void SetTag(const std::string& tag);

    Ref<Image> _image;
    Ref<BaseCooldownObject> _refOnCooldown;

private:
    void OnDisable() override;
    void FadeGlow(float alpha);

    Ref<SpecialButtons> _controller;
    Ref<Label> text;
    Ref<Image> _glow;
    Tween _glowTween;
};

/// The list of a grid's buttons: made beforehand or when first needed, and reused by position from then on.
template <class ButtonClass>
class ButtonList {
public:
    void Describe(Fields& fields) {
        fields.Required("exampleButton", _exampleButton);
        fields.Required("containerGrid", _containerGrid);
    }

    /// Makes copies of the example, which is hidden, until there are `count`.
    void Reserve(std::size_t count) {
        while (_listSpecialButton.size() < count) _listSpecialButton.push_back(Clone(_exampleButton, _containerGrid));
    }

    /// Shows as many buttons as there are entries, and calls `init(button, entry)` for each.
    template <class Entries, class Init>
    void Show(const Entries& entries, Init init) {
        Reserve(entries.size());
        for (std::size_t i = 0; i < _listSpecialButton.size(); ++i) {
            // Set up before it is shown, so that it never registers under a tag that is not its own.
            if (i < entries.size()) init(*_listSpecialButton[i], *entries[i]);
            _listSpecialButton[i]->Object().SetActive(i < entries.size());
        }
    }

private:
    Ref<ButtonClass> _exampleButton;
    Ref<SceneObject> _containerGrid;
    std::vector<Ref<ButtonClass>> _listSpecialButton;
};
