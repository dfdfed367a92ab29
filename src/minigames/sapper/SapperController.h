#pragma once

#include "minigames/IFlowerGame.h"

class Label;
class SapperCellUI;
class SelectableButtonController;

/// Open every cell that hides no bomb. The bombs are laid after the first cell is opened and never around it, so the
/// first tap is always safe.
class SapperController : public IFlowerGame {
public:
    void Describe(Fields& fields) override;

    TypeMiniGame GetTypeGame() const override { return TypeMiniGame::Sapper; }
    void Init() override;
    void StartGame() override;
    void EndGame() override;
    void Quit() override;

private:
    struct Tuning {
        void Describe(Fields& fields);

        /// Columns and rows.
        int weight = 10;
        int height = 10;
        int countBombs = 10;
        float size = 100;
    };

    const Tuning& Rules() const { return _tuning[complexity]; }
    void SetStep() { setFlag = false; }
    void SetFlag() { setFlag = true; }
    std::vector<int> Neighbours(int index) const;

    void OnCellTapped(int index);
    void GenerateLevel(int firstOpened);
    void OpenNearCellWithoutBomb(int index, std::vector<bool>& visited);
    Routine IEStartDetanate(Ref<SapperCellUI> opened);
    void Boom(SapperCellUI& view);

    ByComplexity<Tuning> _tuning;
    Ref<SceneObject> gameHolder;
    Ref<SapperCellUI> example;
    Ref<Label> countBombText;
    Ref<SceneObject> gameOver;
    Ref<SelectableButtonController> _selectFlag;
    float space = 2;

    /// Column by column, each from the bottom up.
    std::vector<Ref<SapperCellUI>> sapperCell;
    bool initLevel = false;
    bool setFlag = false;
    bool winGame = false;
    bool canClick = false;
};
