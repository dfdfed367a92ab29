/*
 * Keeps a chain of background pieces at a fixed length and moves it along by parallax. Init fills
 * the chain from the pool and starts the movement; after that, each piece left behind goes back to
 * the pool and another joins the far end. A piece's parallax item is registered with the effect
 * just while the piece is in the chain.
 */
#include "minigames/runner/RunnerMoveNext.h"

#include "minigames/runner/ParalaxEffect.h"

REGISTER_COMPONENT(RunnerBackGround);
REGISTER_COMPONENT(RunnerMoveNext);

void RunnerBackGround::Describe(Fields& fields) {
    fields.Required("endTransfrom", _endTransfrom);
    fields.Required("paralaxItem", _paralaxItem);
}

void RunnerMoveNext::Describe(Fields& fields) {
    fields.Required("pool", _pool);
    fields.Required("paralaxEffect", _paralaxEffect);
    fields.Required("checkPosition", _checkPosition);
}

void RunnerMoveNext::Init() {
    while (_listRunnerBackGround.Pieces().size() < RunnerChain<RunnerBackGround>::LENGTH) SetPlatformEnd();
    _startCkeckDistance = true;
    _paralaxEffect->StartMove();
}

void RunnerMoveNext::StopCheck() {
    _startCkeckDistance = false;
    _paralaxEffect->StopMove();
}

// Leaves the distance check as it is, so StopCheck belongs before it.
void RunnerMoveNext::ReturnAll() {
    while (!_listRunnerBackGround.Pieces().empty()) ReturnFirst();
    _paralaxEffect->Reset();
}

void RunnerMoveNext::OnUpdate() {
    if (!_startCkeckDistance || !_listRunnerBackGround.IsFirstLeftBehind(_checkPosition->Position())) return;
    // Returning before appending keeps the chain from growing past its length.
    ReturnFirst();
    SetPlatformEnd();
}

void RunnerMoveNext::SetPlatformEnd() {
    const Ref<ParalaxItem> item = _listRunnerBackGround.Append(*_pool).ParalaxItem();
    item->Init(_paralaxEffect->Delta());
    _paralaxEffect->AddParalaxItem(item);
}

void RunnerMoveNext::ReturnFirst() {
    _paralaxEffect->RemoveParalaxItem(_listRunnerBackGround.ReturnFirst(*_pool).ParalaxItem());
}
