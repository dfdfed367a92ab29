#pragma once

#include "care/buttons/BaseButton.h"
#include "flower/FlowerTypes.h"
#include "flower/ShownFlowerView.h"

class Button;

/// A grid with a button for each special need of the shown flower that is due, in the order in which they fell due.
class SpecialButtons : public ShownFlowerView {
public:
    void Describe(Fields& fields) override { _buttons.Describe(fields); }

    /// Offers `baseObject` too, when given, and drops the needs that are no longer due.
    virtual void UpdateButtons(BaseCooldownObject* baseObject);
    void UpdateButton() { UpdateButtons(nullptr); }
    /// One of the grid's buttons was used.
    virtual void ClickButton() {}

protected:
    void OnCreate() override;
    virtual std::vector<FlowerCareType> OfferedNeeds() const;
    /// Refreshes the grid if a need has come on offer, or gone off it, without saying so.
    void CheckOffers();
    bool HasOffers() const { return !_listBaseCooldown.empty(); }

private:
    void OnChangeFlower(FlowerObject& newFlower) override;

    ButtonList<BaseButton> _buttons;
    std::vector<Ref<BaseCooldownObject>> _listBaseCooldown;
};

/// The things that the player can say to the flower now. Its button works only while there are any.
class SayManager : public SpecialButtons {
public:
    static inline Ref<SayManager> instance;

    void Describe(Fields& fields) override;

    void UpdateButtons(BaseCooldownObject* baseObject) override;
    void ClickButton() override { DeactivateGrid(); }
    void ActivateGrid();
    void DeactivateGrid();

private:
    void OnCreate() override;
    std::vector<FlowerCareType> OfferedNeeds() const override;

    Ref<Button> _button;
    Ref<SceneObject> _container;
};
