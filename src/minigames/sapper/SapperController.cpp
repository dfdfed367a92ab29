/*
 * Runs a minesweeper game on a grid that Init builds once and StartGame covers again for each
 * round. A tap either toggles a flag or opens a cell, depending on the chosen tool. The first
 * opening lays the bombs; each opening of a cell without a bomb floods outwards and then checks
 * for a win. Opening a bomb starts a routine that blocks taps, sets off the other bombs and
 * reports the loss. A cell's index stands for its column and row throughout, so the order of the
 * list must not change.
 */
#include "minigames/sapper/SapperController.h"

#include "core/ExtensionMethods.h"
#include "core/localization/Numbers.h"
#include "minigames/sapper/SapperCell.h"
#include "platform/widgets/Label.h"
#include "ui/SelectableButton.h"
#include "ui/sound/SoundsButton.h"

REGISTER_COMPONENT(SapperController);

namespace {

constexpr int SAFE_BLOCK = 9;
constexpr float LONGEST_GAP_SECONDS = 0.5f;
constexpr float AFTERMATH_SECONDS = 3;

}  // namespace

void SapperController::Tuning::Describe(Fields& fields) {
    fields.Required("weight", weight);
    fields.Required("height", height);
    fields.Required("countBombs", countBombs);
    fields.Required("size", size);
    // The block is the first cell and its eight neighbours. A 10 by 10 grid can therefore hold at
    // most 91 bombs.
    fields.Check(countBombs <= weight * height - SAFE_BLOCK, "the bombs must fit around the first cell's block");
}

void SapperController::Describe(Fields& fields) {
    IFlowerGame::Describe(fields);
    _tuning.Describe(fields);
    fields.Required("gameHolder", gameHolder);
    fields.Required("example", example);
    fields.Required("countBombText", countBombText);
    fields.Required("gameOver", gameOver);
    fields.Required("selectFlag", _selectFlag);
    fields.Optional("space", space);
    fields.Action("SetStep", &SapperController::SetStep);
    fields.Action("SetFlag", &SapperController::SetFlag);
}

void SapperController::Init() {
    const Vec2 cells(Rules().weight, Rules().height);
    const float pitch = Rules().size + space;
    gameHolder->SetSize(cells * pitch);
    countBombText->SetText(Numbers::Count(Rules().countBombs));
    for (int index = 0; index < Rules().weight * Rules().height; ++index) {
        const Ref<SapperCellUI> view = sapperCell.emplace_back(Clone(example, gameHolder));
        view->Object().SetSize(Vec2(Rules().size));
        // Centres the grid on the holder. With 10 columns, size 100 and space 2 the pitch is 102,
        // so column 0 lies at -459 and column 9 at 459.
        view->Object().SetAnchoredPosition(
            (Vec2(index / Rules().height, index % Rules().height) - (cells - 1.f) / 2.f) * pitch);
        view->onClick.Add(this, [this, index] { OnCellTapped(index); });
    }
}

void SapperController::StartGame() {
    IFlowerGame::StartGame();
    initLevel = winGame = false;
    canClick = true;
    gameOver->SetActive(false);
    _selectFlag->AllButtons().at(0)->ClickButton();
    for (SapperCellUI* view : sapperCell) view->Reset();
}

// Indices run down a column's rows before moving to the next column. With 10 rows, index 23 is
// column 2, row 3, and its neighbours are 12, 13, 14, 22, 24, 32, 33 and 34. Clamping at the edges
// leaves index 0 with 1, 10 and 11.
std::vector<int> SapperController::Neighbours(int index) const {
    const int rows = Rules().height, column = index / rows, row = index % rows;
    std::vector<int> near;
    for (int i = std::max(column - 1, 0); i <= std::min(column + 1, Rules().weight - 1); ++i) {
        for (int j = std::max(row - 1, 0); j <= std::min(row + 1, rows - 1); ++j) {
            if (i * rows + j != index) near.push_back(i * rows + j);
        }
    }
    return near;
}

void SapperController::OnCellTapped(int index) {
    SapperCellUI& view = *sapperCell[index];
    if (!canClick) return;
    if (setFlag) return view.ToggleFlag();
    if (view.cell.setFlag) return;

    view.Uncover();
    // The cell is marked before the level is generated, which also keeps it out of the draw for
    // bombs. A cell that was already marked needs no second flood.
    if (std::exchange(view.cell.activateCell, true)) return;
    if (view.cell.isBomb) {
        StartRoutine(IEStartDetanate(&view));
        return;
    }
    if (!std::exchange(initLevel, true)) GenerateLevel(index);
    std::vector<bool> visited(sapperCell.size());
    OpenNearCellWithoutBomb(index, visited);

    const auto closed = std::ranges::count(sapperCell, false, [](SapperCellUI* any) { return any->cell.activateCell; });
    // Bombs stay unmarked unless one is tapped, so the game is won when nothing else is left
    // closed: with 100 cells and 10 bombs, after 90 are marked. Flags on the bombs are not needed.
    winGame = closed == Rules().countBombs;
    if (winGame) EndGame();
}

void SapperController::GenerateLevel(int firstOpened) {
    // Marking the neighbours keeps bombs away from them, so the first cell's count is 0 and the
    // flood that follows reaches them all.
    for (const int near : Neighbours(firstOpened)) sapperCell[near]->cell.activateCell = true;

    std::vector<Ref<SapperCellUI>> candidates = sapperCell;
    std::erase_if(candidates, [](const SapperCellUI* view) { return view->cell.activateCell; });
    ExtensionMethods::Shuffle(candidates);
    for (SapperCellUI* view : candidates | std::views::take(Rules().countBombs)) view->SetBomb();

    const auto isBomb = [this](int index) { return sapperCell[index]->cell.isBomb; };
    for (int index = 0; index < std::ssize(sapperCell); ++index) {
        const auto bombsNear = static_cast<int>(std::ranges::count_if(Neighbours(index), isBomb));
        // A bomb gets count 0 so that no number shows over it when it is uncovered.
        sapperCell[index]->SetCountNearBomb(isBomb(index) ? 0 : bombsNear);
    }
}

void SapperController::OpenNearCellWithoutBomb(int index, std::vector<bool>& visited) {
    SapperCellUI& view = *sapperCell[index];
    visited[index] = true;
    // A flagged cell stays covered, and still passes the flood on.
    if (!view.cell.setFlag) {
        view.Uncover();
        view.cell.activateCell = true;
    }
    // Numbered cells are the rim of the flood. It spreads just from cells with no bomb beside
    // them, so it never reaches a bomb.
    if (view.cell.nearCountBomb > 0) return;
    for (const int near : Neighbours(index)) {
        if (!visited[near]) OpenNearCellWithoutBomb(near, visited);
    }
}

Routine SapperController::IEStartDetanate(Ref<SapperCellUI> opened) {
    gameOver->SetActive(true);
    canClick = false;
    SoundsButton::instance->PlayGrumpy();

    std::vector<Ref<SapperCellUI>> others = sapperCell;
    // The tapped bomb goes off first, by itself, and must not go off again with the rest.
    std::erase_if(others, [&](const SapperCellUI* view) { return !view->cell.isBomb || view == opened; });
    ExtensionMethods::Shuffle(others);
    Boom(*opened);
    for (const Ref<SapperCellUI>& view : others) {
        // Ten bombs mean nine gaps of up to half a second, so at most about 4.5 seconds pass
        // before the final pause.
        co_await Seconds(Random::Range(0.f, LONGEST_GAP_SECONDS));
        Boom(*view);
    }
    co_await Seconds(AFTERMATH_SECONDS);
    EndGame();
}

void SapperController::Boom(SapperCellUI& view) {
    view.Uncover();
    ShowPooledEffect("Poison", view.Object().Position());
}

// The bed keeps what was dug behind the result; a new game covers it again.
void SapperController::EndGame() {
    canClick = false;
    Report(winGame ? TypeEndGame::Win : TypeEndGame::Lose);
}

void SapperController::Quit() {
    // Emptying the list lets a later Init build its cells from index 0 again.
    for (SapperCellUI* view : std::exchange(sapperCell, {})) view->Object().Destroy();
    IFlowerGame::Quit();
}
