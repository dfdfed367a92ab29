#pragma once

#include "economy/wallet/MoneyType.h"
#include "platform/scene/Component.h"

class Image;
class Label;

/// The label of one currency. It always shows the wallet's amount, and lets every gain fly in as "+N".
class MoneyUI : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDisable() override;
    void SetCount(MoneyType type, int change);
    void ShowGain(int gain);

    MoneyType _type = MoneyType::Sunlight;
    Ref<Label> _countLable;
    Ref<Label> _addedCount;
    Ref<SceneObject> _startPosition;
    Ref<SceneObject> _endPosition;
    Ref<Image> _imageCurrency;
};
