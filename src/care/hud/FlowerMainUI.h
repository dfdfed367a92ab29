#pragma once

#include "ui/windows/HideMainInterface.h"

/// Hides the controls around the flower while it is weeded, combed or dressed.
class FlowerMainUI : public CountedHiding {
public:
    static inline Ref<FlowerMainUI> instance;

private:
    void OnCreate() override { instance = this; }
};
