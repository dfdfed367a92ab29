#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Label;

/// Shows one of the numbered tips, at random.
class AdviceController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Label> _advicedText;
    int _countAdviced = 7;
};

/// Shows some objects only while the game is in Russian.
class ShowInRussia : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    std::vector<Ref<SceneObject>> _listShowInRussia;
};
