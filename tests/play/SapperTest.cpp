/*
 * Plays the digging mini-game by tapping cells on the screen, while reading each cell's own state
 * to tell bombs from safe ground. Each test digs one cell first and only then asks Closed for a
 * bomb or a safe cell. The cells are looked up afresh on every call, so the helpers also work
 * after a restart.
 */
#include "minigames/sapper/SapperCell.h"
#include "tests/play/MiniGameTest.h"
#include "ui/pools/PoolManager.h"

namespace {

class SapperTest : public MiniGameTest {
protected:
    static std::vector<Ref<SapperCellUI>> Cells() { return Find("MiniGames/Bed")->GetAllInChildren<SapperCellUI>(); }
    static long Count(bool SapperCell::*flag) {
        return std::ranges::count_if(Cells(), [&](const SapperCellUI* view) { return view->cell.*flag; });
    }
    // Skips flagged cells as well as open ones, and gives an empty reference when none is left,
    // which is what ends OpenAllSafeCells.
    static Ref<SapperCellUI> Closed(bool bomb) {
        for (const Ref<SapperCellUI>& view : Cells()) {
            if (!view->cell.activateCell && !view->cell.setFlag && view->cell.isBomb == bomb) return view;
        }
        return {};
    }
    void TapCell(const Ref<SapperCellUI>& view) { Tap(OnScreen(view->Object())); }
    // Searches again after every tap, because one tap can open several cells. It stops without a
    // win if the only safe cells left are flagged.
    void OpenAllSafeCells() {
        while (Result() == TypeEndGame::None && Closed(false)) TapCell(Closed(false));
    }
};

}  // namespace

TEST_F(SapperTest, TheFirstTapOpensItsWholeBlockAndEachDifficultyIsWon) {
    StartInRoom();
    const std::tuple<TypeComplexity, int, int, int> boards[] = {
        {TypeComplexity::Easy, 6, 7, 5}, {TypeComplexity::Medium, 7, 8, 8}, {TypeComplexity::Hard, 8, 9, 10}};
    for (const auto& [difficulty, columns, rows, bombs] : boards) {
        Begin(TypeMiniGame::Sapper, difficulty);
        const auto cells = Cells();
        ASSERT_EQ(std::ssize(cells), columns * rows);
        // Cells are listed column by column, so this is column 2, row 2: index 16 on the easy
        // board of 7 rows. It is away from the edges and has all eight neighbours.
        TapCell(cells[2 * rows + 2]);
        EXPECT_EQ(Count(&SapperCell::isBomb), bombs);
        for (int index = 0; index < columns * rows; ++index) {
            const auto within = [&](int other) {
                // Compares columns and rows apart, because neighbouring indices may be far apart
                // on the board: with 7 rows, 13 is the foot of column 1 and 14 the head of column
                // 2.
                return std::abs(index / rows - other / rows) <= 1 && std::abs(index % rows - other % rows) <= 1;
            };
            const SapperCell& cell = cells[index]->cell;
            EXPECT_TRUE(!within(2 * rows + 2) || (cell.activateCell && !cell.isBomb)) << index;
            int near = 0;
            for (int other = 0; other < columns * rows; ++other) near += within(other) && cells[other]->cell.isBomb;
            EXPECT_EQ(cell.nearCountBomb, cell.isBomb ? 0 : near) << index;
        }
        OpenAllSafeCells();
        EXPECT_EQ(Result(), TypeEndGame::Win);
        // Behind the result, the bed still shows what was dug.
        EXPECT_EQ(Count(&SapperCell::activateCell), columns * rows - bombs);
        AnswerResult("GameExit");
    }
}

TEST_F(SapperTest, AFlagGuardsItsCellAndHoldsUpTheWin) {
    StartInRoom();
    Begin(TypeMiniGame::Sapper, TypeComplexity::Hard);
    TapCell(Cells()[0]);
    const Ref<SapperCellUI> flagged = Closed(false);
    // The first pass sets the flag, so the dig is refused and the win held up. The second takes it
    // off again, and the same dig completes the board.
    for (const bool flag : {true, false}) {
        Tap("FlagMode");
        TapCell(flagged);
        Tap("DigMode");
        TapCell(flagged);
        OpenAllSafeCells();
        EXPECT_EQ(Result(), flag ? TypeEndGame::None : TypeEndGame::Win);
    }
}

TEST_F(SapperTest, ABombLosesUnlessTheGameIsLeftAndEveryBlastReturnsToItsPool) {
    StartInRoom();
    Begin(TypeMiniGame::Sapper, TypeComplexity::Hard);
    TapCell(Cells()[0]);
    TapCell(Closed(true));
    // Between the blast and the result the board takes no more digging, so the count must not
    // change.
    const long open = Count(&SapperCell::activateCell);
    TapCell(Closed(false));
    EXPECT_EQ(Count(&SapperCell::activateCell), open);
    ASSERT_TRUE(RunUntil([] { return Result() == TypeEndGame::Lose; }));
    EXPECT_EQ(Count(&SapperCell::isBomb), 10);

    AnswerResult("GameRestart");
    TapCell(Cells()[0]);
    TapCell(Closed(true));
    // Leaves after the bomb has gone off but before the loss is announced. The 10 seconds that
    // follow give a late result or blast time to show itself.
    Run(0.6);
    Back();
    Run(10);
    EXPECT_TRUE(IsInMenu());
    EXPECT_FALSE(Find("MiniGames")->GetInChildren<ReturnToPool>());
}
