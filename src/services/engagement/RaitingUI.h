#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Button;

/// One star of the rating window.
class StarsUI : public Component {
public:
    /// Its place in the row, from 0.
    int countStar = 0;

    void Describe(Fields& fields) override;
    void ShowStar(bool lit);
    void OnClick();

private:
    Ref<SceneObject> _starActive;
    Ref<SceneObject> _starDeactivate;
};

/// Asks the player for stars, once a run, until they give four or five or decline.
class RaitingUI : public Component {
public:
    static constexpr const char* SHOW_RAITING = "SDFGHJABSIUWGKANSSSMvgaksjasdadDWAFSDFShgWUGWUKAJSDMbKJABS2";

    static inline Ref<RaitingUI> instance;

    void Describe(Fields& fields) override;

    void ShowWindow();
    /// Lights the stars up to this index; -1 for none.
    void ClickStar(int count);
    void ClickOk();
    void ClickNo();
    /// Closes the window without an answer.
    void Hide() { _container->SetActive(false); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<StarsUI> _exmapleStars;
    Ref<SceneObject> _grid;
    Ref<SceneObject> _container;
    Ref<Button> _button;
    int _countStars = 5;

    std::vector<Ref<StarsUI>> _starsUI;
    int _currentStar = 0;
    bool _canShow = false;
};

/// Offers the rating window to a player who comes back often and is doing well, once no flower is in need.
class ActivateRaitingButton : public Component {
public:
    void Describe(Fields& fields) override;
    void OnClick();

private:
    void OnUpdate() override;

    Ref<SceneObject> _holder;
    int _countGold = 5;
    int _countSunlight = 500;
    int _countOpenLastTime = 9;
};
