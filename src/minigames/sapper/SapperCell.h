#pragma once

#include "platform/scene/Component.h"

class Label;

/// What the rules know of one cell of the grid.
struct SapperCell {
    bool isBomb = false;
    bool setFlag = false;
    /// Counts as opened. Its cover may still be on, when it was flagged beside the first cell opened.
    bool activateCell = false;
    int nearCountBomb = 0;
};

/// One cell on screen: a cover that can carry a flag, over a bomb or a count.
class SapperCellUI : public Component {
public:
    SapperCell cell;
    Event<> onClick;

    void Describe(Fields& fields) override;

    void Reset();
    void SetBomb();
    void SetCountNearBomb(int count);
    void ToggleFlag();
    void Uncover();

private:
    void OnClick() { onClick.Raise(); }

    Ref<SceneObject> blockCell;
    Ref<SceneObject> bomb;
    Ref<Label> countBomb;
    /// By count, from 1; the last serves for all higher ones.
    std::vector<Color> countColors;
    Ref<SceneObject> setFlag;
    Event<> onUncover;
};
