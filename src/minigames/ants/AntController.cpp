/*
 * Slides a row of numbered stations past the view: round r joins the right petal of flower r to
 * the left petal of flower r + 1, and leaf r holds the drops. OnUpdate watches the two petals and
 * calls NextRound, which closes the round, opens the next and makes sure that WalkOn is running.
 * _currentRound may run ahead of _roundsWalked, and the routine catches up bridge by bridge.
 * Flowers, leaves and drops come from pools and go back when their station is cleared.
 */
#include "minigames/ants/AntController.h"

#include "core/ExtensionMethods.h"
#include "minigames/ants/AntAnimation.h"
#include "minigames/ants/AntFlowerUI.h"
#include "minigames/ants/AntSpider.h"
#include "minigames/ants/AntWeightUI.h"
#include "platform/animation/Tween.h"
#include "progression/tutorial/TutorialController.h"
#include "ui/pools/MiniPoolMono.h"
#include "ui/tags/MultiTag.h"

REGISTER_COMPONENT(AntController);

namespace {

constexpr float SCROLL_SECONDS = 1;
constexpr float HOMECOMING_SECONDS = 1;
/// At its home the ant stops this many points short of the last petal's root.
constexpr int POINTS_BEFORE_HOME = 2;
constexpr Vec3 HIGH_ABOVE{0, 100, 0};

}  // namespace

void AntRoundInfo::Describe(Fields& fields) {
    fields.Required("winWeight", winWeight);
    fields.Required("borders", borders);
    fields.Required("round", round);
    fields.Optional("poolCount", poolCount);
    fields.Required("spiderComing", spiderComing);
    fields.Optional("additionalWater", additionalWater);
    // Below winWeight, a petal still needs at least 1, so its hidden weight alone never makes it
    // level.
    fields.Check(borders >= 0 && borders < winWeight, "a petal must start lighter than winWeight");
    // NextRound lays out up to _currentRound + poolCount - 2 and GenerateRound needs station
    // _currentRound + 1, hence at least 3.
    fields.Check(round > 0 && poolCount >= 3, "a game needs a round and three flowers");
}

void AntController::Describe(Fields& fields) {
    IFlowerGame::Describe(fields);
    _antListRoundInfo.Describe(fields);
    fields.Required("miniWeightPool", _miniWeightPool);
    fields.Required("miniFlowerPool", _miniFlowerPool);
    fields.Required("miniBackPool", _miniBackPool);
    fields.Required("rightPoint", _rightPoint);
    fields.Required("movePoint", _movePoint);
    fields.Required("antAnimation", _antAnimation);
    fields.Required("antSpider", _antSpider);
    fields.Required("listColorFlower", _listColorFlower);
}

float AntController::LengthScreen() const {
    return _rightPoint->LocalPosition().x - _miniFlowerPool->Object().LocalPosition().x;
}

void AntController::StartGame() {
    IFlowerGame::StartGame();
    ClearAllGame();
    _movePoint->SetLocalPosition({0, _movePoint->LocalPosition().y, 0});
    LayOutUpTo(Info().poolCount - 1);
    GenerateRound();
    MarkForTutorial();
    _antAnimation->Object().SetActive(true);
    // This is a world position, so it is read only after the strip is back at 0 and station 0 is
    // laid out.
    _antAnimation->Object().SetPosition(StationAt(0).flower->PositionForAnt()->Position());
    TutorialController::instance->ActivateTutorial(KEY_FOR_ANTTUTORIAL, false, true);
}

void AntController::LayOutUpTo(int number) {
    for (int next = _firstStation + static_cast<int>(_stations.size()); next <= number; ++next) {
        const auto& [flower, back] = _stations.emplace_back(
            Station{_miniFlowerPool->Get<AntFlowerUI>(), _miniBackPool->Get<AntBackContainer>()});
        for (SceneObject* part : {&flower->Object(), &back->Object()}) {
            part->SetLocalPosition({LengthScreen() * static_cast<float>(next), 0, 0});
        }
        // What lies beyond the bridge in play shows when its round comes, rather than as a pad cut by the edge.
        flower->Object().SetActive(next <= _currentRound + 1);
        back->Object().SetActive(next <= _currentRound);
        flower->SetFlowerColor(Random::Pick(_listColorFlower));
        flower->ActivateHome(next == Info().round);
        flower->LeftPental().InitAntPetal(0, Info().winWeight);
        flower->RightPental().InitAntPetal(0, Info().winWeight);
        back->SetBackGroundIsMirror(next % 2 == 0);
    }
}

void AntController::ClearFirstStation() {
    // Copied, not bound by reference, because pop_front destroys the element.
    const auto [flower, back] = _stations.front();
    _stations.pop_front();
    ++_firstStation;
    flower->ClearWeight(*_miniWeightPool);
    _miniFlowerPool->Return(flower);
    back->RemoveToPool(*_miniWeightPool);
    _miniBackPool->Return(back);
}

void AntController::ClearAllGame() {
    StopAllRoutines();
    Tween::Kill(_movePoint);
    _antSpider->ForceMoveOut();
    CloseRound();
    while (!_stations.empty()) ClearFirstStation();
    _firstStation = _currentRound = _roundsWalked = 0;
}

void AntController::GenerateRound() {
    if (_currentRound >= Info().spiderComing) _antSpider->MoveIn();
    AntFlowerUI& ahead = *StationAt(_currentRound + 1).flower;
    // No bridge starts from the last flower's right petal. One short of the target, it looks
    // almost level but does not glow.
    if (_currentRound == Info().round - 1) ahead.RightPental().InitAntPetal(Info().winWeight - 1, Info().winWeight);

    _currentAntPetalUI = {&StationAt(_currentRound).flower->RightPental(), &ahead.LeftPental()};
    for (const Ref<AntPetalUI>& petal : _currentAntPetalUI) {
        petal->InitAntPetal(Random::Range(0, Info().borders + 1), Info().winWeight);
        petal->SetInPlay(true);
    }
    _currentBack = StationAt(_currentRound).back;
    _currentBack->Object().SetActive(true);
    ahead.Object().SetActive(true);
    _currentBack->SetInPlay(true);
    // Petals and leaf accept a drop only once they are in play, and WeightsForRound reads the
    // petals' start weights and the leaf's slots, so all of that is set up before this loop.
    for (const int weight : WeightsForRound()) SetAntWeight(*_listWeightUI.emplace_back(CreateWeight(weight)));
    _antSpider->SetGrabTargets(_currentAntPetalUI);
}

std::vector<int> AntController::WeightsForRound() const {
    std::vector<int> weights;
    for (const Ref<AntPetalUI>& petal : _currentAntPetalUI) {
        int need = Info().winWeight - petal->AntPental().startWeight;
        // Heaviest first, which relies on WEIGHTS being in ascending order. If it held 1, 2 and 5,
        // a petal starting at 2 with a target of 10 would need 8 and get 5, 2 and 1.
        for (const int weight : AntWeightUI::WEIGHTS | std::views::reverse) {
            for (; need >= weight; need -= weight) weights.push_back(weight);
        }
    }
    // Decoys come all together or not at all, and only when a slot stays free: with 8 slots and 5
    // needed drops, 2 decoys fit (7 < 8) but 3 do not.
    if (std::ssize(weights) + Info().additionalWater < _currentBack->CountPoint()) {
        for (int decoy = 0; decoy < Info().additionalWater; ++decoy) {
            weights.push_back(
                AntWeightUI::WEIGHTS[Random::Range(0, static_cast<int>(std::size(AntWeightUI::WEIGHTS)))]);
        }
    }
    ExtensionMethods::Shuffle(weights);
    return weights;
}

Ref<AntWeightUI> AntController::CreateWeight(int weight) {
    const Ref<AntWeightUI> drop = _miniWeightPool->Get<AntWeightUI>();
    drop->Object().SetActive(true);
    drop->Object().SetPosition(_currentBack->GetDropObject()->Object().Position());
    drop->InitAntWeight(weight);
    // One drag at a time.
    DragObject& drag = *drop->GetDragObject();
    drag.OnStartDrag.Add(this, [this] { UpdateDraggable(); });
    drag.OnEndDragObject.Add(this, [this] { UpdateDraggable(); });
    drag.OnCancelDrop.Add(this, [this] { UpdateDraggable(); });
    return drop;
}

void AntController::SetAntWeight(AntWeightUI& drop) {
    if (_currentBack->Take(drop)) return;
    // Compares the number of drops, not their weight; on a tie min_element picks the first, which
    // is the left petal.
    const auto fewerDrops = [](const AntPetalUI* petal) { return petal->GetListAntWeight().size(); };
    (*std::ranges::min_element(_currentAntPetalUI, {}, fewerDrops))->Take(drop);
}

void AntController::UpdateDraggable() {
    // Also when the spider gives a drop back in the middle of another drop's drag.
    const bool oneIsDragged = std::ranges::any_of(_listWeightUI, &AntWeightUI::IsStartDrag);
    for (const Ref<AntWeightUI>& drop : _listWeightUI) {
        if (!drop->IsStartDrag()) drop->CanDrag(!oneIsDragged);
    }
    _antSpider->BlockGrabWater();
}

void AntController::MarkForTutorial() {
    for (const Ref<MultiTag>& mark : _movePoint->GetAllInChildren<MultiTag>()) mark->ClearTags();
    // A point far above makes the nearest slot in effect the uppermost one; if none is found, no
    // petal slot is tagged.
    if (const DropObjectPoint* slot =
            _currentAntPetalUI.front()->GetNearTransfrom(HIGH_ABOVE, DropObjectType::WaterDrop)) {
        slot->point->Get<MultiTag>()->AddTag("Pental");
    }
    Random::Pick(_listWeightUI)->Object().Get<MultiTag>()->AddTag("Water");
    MultiTagManager::instance->UpdateTags();
}

void AntController::CloseRound() {
    // The list is emptied before the loop and the handlers go before CancelDrop, so cancelling
    // cannot call UpdateDraggable for a round that is closing. Drops go back to the pool later,
    // with their station.
    for (const Ref<AntWeightUI>& drop : std::exchange(_listWeightUI, {})) {
        DragObject& drag = *drop->GetDragObject();
        drag.OnStartDrag.RemoveAll(this);
        drag.OnEndDragObject.RemoveAll(this);
        drag.OnCancelDrop.RemoveAll(this);
        if (drop->IsStartDrag()) drag.CancelDrop();
        drop->CanDrag(false);
    }
    for (const Ref<AntPetalUI>& petal : std::exchange(_currentAntPetalUI, {})) petal->SetInPlay(false);
    if (_currentBack) std::exchange(_currentBack, nullptr)->SetInPlay(false);
}

// Once a frame and not at each change of weight: a drop on its way from one petal to the other is on neither.
void AntController::OnUpdate() {
    // The emptiness test is needed because all_of is true for an empty list, which is what
    // CloseRound leaves after the last round.
    if (!_currentAntPetalUI.empty() && std::ranges::all_of(_currentAntPetalUI, &AntPetalUI::IsLevel)) NextRound();
}

void AntController::NextRound() {
    _antSpider->OnNextRound();
    CloseRound();
    if (++_currentRound < Info().round) {
        LayOutUpTo(_currentRound + Info().poolCount - 2);
        GenerateRound();
    } else {
        _antSpider->MoveOut();
    }
    // A walk under way finds the new count in its own loop; a second routine would move the ant
    // and the strip at the same time.
    if (!_walk) _walk = StartRoutine(WalkOn());
}

std::vector<Ref<SceneObject>> AntController::GetPointForMoving(int round) const {
    const AntFlowerUI& ahead = *StationAt(round + 1).flower;
    const bool isLast = round == Info().round - 1;
    std::vector<Ref<SceneObject>> path = StationAt(round).flower->RightPental().ListPoints();
    // Points run from flower to tip, so this petal is walked backwards. The drop comes before the
    // reverse to cut the points nearest the home: with 4 points on each petal, a normal path has 4
    // + 4 + 1 = 9 points and the last one 4 + 2 + 1 = 7.
    std::ranges::copy(
        ahead.LeftPental().ListPoints() | std::views::drop(isLast ? POINTS_BEFORE_HOME : 0) | std::views::reverse,
        std::back_inserter(path));
    path.push_back(isLast ? ahead.LastPositionForAnt() : ahead.PositionForAnt());
    return path;
}

Routine AntController::WalkOn() {
    while (_roundsWalked < _currentRound) {
        co_await _antAnimation->MovePoint(GetPointForMoving(_roundsWalked));
        if (++_roundsWalked == Info().round) {
            StationAt(_roundsWalked).flower->PlayParticle();
            // With 5 rounds this scrolls to 4.5, which leaves the home flower half a length to the
            // right of where the ant's flower stops after other rounds.
            co_await ScrollTo(static_cast<float>(_roundsWalked) - 0.5f);
            co_await Seconds(HOMECOMING_SECONDS);
            EndGame();
            co_return;
        }
        co_await ScrollTo(static_cast<float>(_roundsWalked));
        _antSpider->CanGrab(_roundsWalked == _currentRound);
        // Keeps the flower just behind the ant: station 0 goes when the ant has reached flower 2
        // and the scroll is over.
        if (_roundsWalked > 1) ClearFirstStation();
    }
}

Routine AntController::ScrollTo(float stations) {
    Tween::MoveLocalX(_movePoint, -LengthScreen() * stations, SCROLL_SECONDS);
    co_await Seconds(SCROLL_SECONDS);
}

void AntController::EndGame() {
    // The result must not come up under a tutorial that is still waiting for the spider.
    TutorialController::instance->DeactivateTutorial(KEY_FOR_ANTTUTORIAL);
    Report(TypeEndGame::Win);
}

void AntController::Quit() {
    // The last round is solved and the ant is on its way home: leaving does not take the win away, it only skips the
    // walk. The player leaves from the result.
    if (_currentRound >= Info().round && _walk) {
        // Stopped first, or the routine would later reach its own EndGame and report a second
        // time.
        _walk.Stop();
        return EndGame();
    }
    TutorialController::instance->DeactivateTutorial(KEY_FOR_ANTTUTORIAL);
    ClearAllGame();
    IFlowerGame::Quit();
}
