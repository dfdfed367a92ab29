#pragma once

#include "platform/scene/Component.h"

class CharacterRenderer;
class MiniPoolMono;
class ScratchUI;
class WeedEffect;

/// One weed of a flower model: a mark with hit points that follows the layer showing the plant.
class FlowerScratch : public Component {
public:
    Event<FlowerScratch*> ClickScratch;

    void Describe(Fields& fields) override;

    /// Showing the mark refills its hit points.
    void ActivateScratch(bool value);
    /// The chosen weed shows its pips.
    void ChooseScratch(bool value);
    /// Deals `count` hits, and answers whether they cut the weed.
    bool TryCut(int count);
    void Cut();
    /// Brings back the plant that a cut took away.
    void Regrow();

    bool IsCutWeed() const { return _isCutWeed; }
    Vec3 Position() const { return _scratch->Position(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::string PATH_SCRATCH = "ScratchSprite";
    Ref<CharacterRenderer> _dolvoRenderer;
    int _tryForCut = 0;
    Ref<SceneObject> _scratch;
    Ref<ScratchUI> _scratchUI;
    int currentCut = 0;
    bool _isCutWeed = false;
};

/// The weeds of a flower model. They can be pressed only while the weeding has them switched on.
class FlowerScratchController : public Component {
public:
    Event<FlowerScratch*> OnClickScratch;

    void Describe(Fields& fields) override;

    /// Switching on gives every weed its full hit points, unless they are on already.
    void ActivateScratch(bool value);
    int Count() const { return static_cast<int>(_flowerScratches.size()); }
    int CutCount() const;
    bool AllWeedCut() const { return CutCount() == Count(); }

    /// Lets every weed tumble away.
    void ActivateWeedsAnimation();
    void ReturnWeed();

private:
    void OnDisable() override;
    void Relay(FlowerScratch* weed) { OnClickScratch.Raise(weed); }

    std::vector<Ref<FlowerScratch>> _flowerScratches;
    bool _isActivate = false;
    Ref<MiniPoolMono> _miniPoolMono;
    std::vector<Ref<WeedEffect>> _weedEffects;
    RoutineHandle _endAnimation;
};
