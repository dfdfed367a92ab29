#pragma once

#include "minigames/runner/RunnerChain.h"

class ParalaxEffect;
class ParalaxItem;

/// One piece of a background chain.
class RunnerBackGround : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 EndPosition() const { return _endTransfrom->Position(); }
    Ref<::ParalaxItem> ParalaxItem() const { return _paralaxItem; }

private:
    Ref<SceneObject> _endTransfrom;
    Ref<::ParalaxItem> _paralaxItem;
};

/// One endless layer of scenery behind the course: what is left behind comes round again at the far end.
class RunnerMoveNext : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void StopCheck();
    void ReturnAll();

private:
    void OnUpdate() override;
    void SetPlatformEnd();
    void ReturnFirst();

    Ref<MiniPoolMono> _pool;
    RunnerChain<RunnerBackGround> _listRunnerBackGround;
    Ref<ParalaxEffect> _paralaxEffect;
    Ref<SceneObject> _checkPosition;
    bool _startCkeckDistance = false;
};
