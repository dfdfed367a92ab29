#pragma once

#include "economy/wallet/MoneyType.h"
#include "platform/scene/Component.h"

class Image;
class Label;

/// The label of one currency. It always shows the wallet's amount, and lets every gain fly in as "+N" where the player
/// sees it: a gain made under a window waits for the window to go.
class MoneyUI : public Component {
public:
    void Describe(Fields& fields) override;
    /// Whether the object is the "+N" that flies in, or a part of it.
    bool IsFlyer(const SceneObject& object) const;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void SetCount(MoneyType type, int change);
    void ShowGain(int gain);
    /// Ends a gain's flight at once, leaving the label as it rests.
    void Land();
    SceneObject& Flyer() const;
    /// Whether nothing lies over the amount that a gain flies into.
    bool IsInSight() const;

    MoneyType _type = MoneyType::Sunlight;
    Ref<Label> _countLable;
    Ref<Label> _addedCount;
    /// What flies: the gain's label, or the plate that it stands on.
    Ref<SceneObject> _flyer;
    Ref<SceneObject> _startPosition;
    Ref<SceneObject> _endPosition;
    Ref<Image> _imageCurrency;
    /// What was gained while something lay over the label, and has not flown in yet; what is flying in now.
    int _waitingGain = 0, _flyingGain = 0;
};
