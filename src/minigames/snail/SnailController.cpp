/*
 * Runs a game of catching falling fruit and dodging rocks. Each update first spawns a thing when
 * its time has come, then checks everything in the air against the snail's rectangle. A catch
 * changes either the points or the lives, and those two methods update the display, trigger the
 * snail's reaction and end the game at their limits. The list of falling things belongs to the
 * controller, which destroys them on a catch, on a miss and when play stops.
 */
#include "minigames/snail/SnailController.h"

#include "core/localization/Numbers.h"
#include "minigames/snail/Snail.h"
#include "platform/device/Random.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

REGISTER_COMPONENT(SnailController);

using BonuseType = SnailBonuse::SnailBonuseType;

void SnailController::SnailBonuseInfo::Describe(Fields& fields) {
    fields.Required("bonuse", bonuse);
    fields.Optional("weight", weight);
}

void SnailController::Tuning::Describe(Fields& fields) {
    fields.Required("maxScoreToWin", maxScoreToWin);
    fields.Required("weightRock", weightRock);
    fields.Required("currentSpeed", currentSpeed);
    fields.Required("timeSpawnBonuse", timeSpawnBonuse);
    fields.Required("minSpeed", minSpeed);
    fields.Required("maxSpeed", maxSpeed);
    fields.Required("percentToEatBigFruit", percentToEatBigFruit);
    // StartGame sets the points to 0 through ChangePoint, so a goal of 0 would win the game at
    // once.
    fields.Check(maxScoreToWin > 0, "maxScoreToWin must be positive");
}

void SnailController::Describe(Fields& fields) {
    IFlowerGame::Describe(fields);
    _tuning.Describe(fields);
    fields.Required("leftPoint", _leftPoint);
    fields.Required("rightPoint", _rightPoint);
    fields.Required("rightBottomPoint", _rightBottomPoint);
    fields.Required("bonus", _bonus);
    fields.Required("progressBar", _progressBar);
    fields.Required("life", _life);
    fields.Required("appleIcon", _appleIcon);
    fields.Required("listSpawnBonuse", _listSpawnBonuse);
    fields.Required("snail", _snail);
    fields.Optional("pointForApple", _pointForApple);
}

void SnailController::SetComplexity(TypeComplexity value) {
    IFlowerGame::SetComplexity(value);
    // The snail reads these limits when it next grows. StartGame brings that about through
    // ChangePoint, so the complexity should be set before it.
    _snail->minSpeed = Rules().minSpeed;
    _snail->maxSpeed = Rules().maxSpeed;
}

void SnailController::StartGame() {
    IFlowerGame::StartGame();
    gameStart = true;
    SceneObject& snail = _snail->Object();
    snail.SetLocalPosition(snail.LocalPosition() * Vec3(0, 1, 1));
    // Clears a stun left from the last round, since the knock that costs the last life also starts
    // one.
    _snail->Reset();
    ChangeLife(LIVES);
    ChangePoint(0);
    // A full timer makes the first thing fall on the first update rather than after a whole
    // interval.
    _currentTimeForSpawnBonuse = Rules().timeSpawnBonuse;
}

void SnailController::OnUpdate() {
    if (!gameStart) return;
    CheckNeedSpawnBonuse();
    CheckGetBonuse();
}

void SnailController::CheckNeedSpawnBonuse() {
    _currentTimeForSpawnBonuse += Time::Delta();
    if (_currentTimeForSpawnBonuse < Rules().timeSpawnBonuse) return;
    _currentTimeForSpawnBonuse = 0;
    SpawnBonuse();
}

Ref<SnailBonuse> SnailController::DrawBonuse() const {
    const auto weightOf = [this](const SnailBonuseInfo& row) {
        // Rocks take their weight from the complexity, whatever their own row says.
        return row.bonuse->snailBonuse == BonuseType::Rock ? Rules().weightRock : row.weight;
    };
    float total = 0;
    for (const SnailBonuseInfo& row : _listSpawnBonuse) total += weightOf(row);
    // Takes weights off the draw until it is used up. With weights 6, 3 and 1, a draw of 7.5
    // leaves 1.5 after the first row and -1.5 after the second, so the second is picked.
    float draw = Random::Range(0.f, total);
    for (const SnailBonuseInfo& row : _listSpawnBonuse) {
        draw -= weightOf(row);
        if (draw <= 0) return row.bonuse;
    }
    // Reached when rounding leaves a trace of the draw after the last row.
    return _listSpawnBonuse.back().bonuse;
}

void SnailController::SpawnBonuse() {
    const Ref<SnailBonuse> bonuse = _listBonuses.emplace_back(Clone(DrawBonuse(), _bonus));
    const Vec3 left = _leftPoint->Position();
    // The right point gives just the width; height and depth come from the left one. From -5 to 5
    // the width is 10, and a draw of 3 lands at -2.
    const float width = std::abs(_rightPoint->Position().x - left.x);
    bonuse->Object().SetPosition(left + Vec3(Random::Range(0.f, width), 0, 0));
    bonuse->Object().SetActive(true);
    bonuse->SetSpeed(Rules().currentSpeed);
}

void SnailController::CheckGetBonuse() {
    // A catch that ends the game empties the list, and with it ends this walk.
    for (std::size_t i = 0; i < _listBonuses.size();) {
        const Ref<SnailBonuse> bonuse = _listBonuses[i];
        const bool caught =
            bonuse->isInsideRect->IsInside(_snail->leftBottom->Position(), _snail->rightTop->Position());
        // A thing that is missed leaves the game below this point without costing a life. Being
        // caught takes precedence over having fallen too far.
        if (!caught && bonuse->Object().Position().y >= _rightBottomPoint->Position().y) {
            ++i;
            continue;
        }
        // Taken off the list before the catch is counted, so that StopPlay cannot destroy it a
        // second time if the game ends. The next thing slides into this index, which is why it
        // does not advance.
        std::erase(_listBonuses, bonuse);
        bonuse->Object().Destroy();
        if (caught) GetBonuse(*bonuse);
    }
}

void SnailController::GetBonuse(const SnailBonuse& bonuse) {
    const BonuseType type = bonuse.snailBonuse;
    // A big fruit caught too early falls through to the other branch and costs a life, as a rock
    // does.
    if (type == BonuseType::Fruit || (type == BonuseType::BigFruit && CanEatBigFruit())) {
        ChangePoint(_points + _pointForApple);
    } else if (type != BonuseType::None) {
        ChangeLife(_lives - 1);
    }
}

void SnailController::ChangeLife(int life) {
    // Compared before the new value is stored, so just a loss counts as a knock.
    if (life < _lives) _snail->AnimationHit();
    _lives = life;
    _life->SetText(Numbers::Count(life));
    if (life > 0) return;
    typeEndGame = TypeEndGame::Lose;
    EndGame();
}

void SnailController::ChangePoint(int point) {
    if (point > _points) _snail->AnimationEat();
    _points = point;
    _appleIcon->SetActive(CanEatBigFruit());
    _snail->GrowUpSnail(Percent());
    _progressBar->SetFillAmount(Percent());
    if (point < Rules().maxScoreToWin) return;
    typeEndGame = TypeEndGame::Win;
    EndGame();
}

void SnailController::StopPlay() {
    gameStart = false;
    // The list is emptied as it is read, so Quit after EndGame finds nothing left to destroy.
    for (const SnailBonuse* bonuse : std::exchange(_listBonuses, {})) bonuse->Object().Destroy();
}

void SnailController::EndGame() {
    StopPlay();
    Report(typeEndGame);
}

void SnailController::Quit() {
    StopPlay();
    IFlowerGame::Quit();
}
