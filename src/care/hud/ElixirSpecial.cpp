/*
 * Shows a button for each growth elixir in the inventory and keeps it in step with the shown
 * flower. The row is rebuilt when an item is added, when another flower is shown and when the
 * flower's level changes, since each can alter which elixirs are listed or greyed.
 */
#include "care/buttons/BaseButton.h"
#include "economy/catalogue/Item.h"
#include "economy/inventory/InventoryController.h"
#include "flower/FlowerObject.h"
#include "flower/ShownFlowerView.h"
#include "platform/widgets/Image.h"

namespace {

/// Gives the shown flower an elixir. It is greyed while the flower has the elixir's size already.
class ElixirButton : public BaseButton {
public:
    void Describe(Fields& fields) override {
        BaseButton::Describe(fields);
        fields.Required("inactive", _inactive);
        fields.Action("Click", &ElixirButton::Click);
    }

    // Takes the place of Init, as an elixir belongs to no need; the button therefore acts through
    // Click and the product, not through the base's ClickButton. The image is optional in the base
    // but is used untested here, so this button must have one.
    void Show(ItemGrowUp& elixir, const FlowerObject& flower) {
        constexpr Color GREYED{0.5f, 0.5f, 0.5f, 1};
        _refOnProduct = &elixir;
        const bool sameSize = elixir.Size() == flower.SizeFlowe();
        _inactive->SetActive(sameSize);
        // Both colours are set explicitly because buttons are reused by position: one greyed for
        // an earlier elixir must turn white again for the next.
        _image->SetColor(sameSize ? GREYED : Color::White());
        _image->SetOverrideSprite(elixir.ProductSprite());
        SetTag(elixir.Id() + "Button");
    }

private:
    void Click() { _refOnProduct->ActivateProduct(); }

    Ref<SceneObject> _inactive;
    Ref<ItemGrowUp> _refOnProduct;
};

/// A button for each growth elixir that the player holds.
class ElixirSpecial : public ShownFlowerView {
    void Describe(Fields& fields) override { _buttons.Describe(fields); }

    void OnCreate() override {
        InventoryController::OnAddItem.Add(this, &ElixirSpecial::UpdateButton);
        ShownFlowerView::OnCreate();
    }

    void OnChangeFlower(FlowerObject& newFlower) override {
        Watch(newFlower.OnChangeLevel, [this] { UpdateButton(); });
        UpdateButton();
    }

    void UpdateButton() {
        // Items can be added while no flower is shown, and the sizes could not be compared then.
        if (!CurrentFlower()) return;
        _buttons.Show(InventoryController::instance->GetListGrowUpElixir(),
                      [this](ElixirButton& button, ItemGrowUp& elixir) { button.Show(elixir, *CurrentFlower()); });
    }

    // Nothing is reserved beforehand, unlike in the needs grid; the list clones more buttons as
    // the number of elixirs grows and hides the surplus when it shrinks.
    ButtonList<ElixirButton> _buttons;
};

}  // namespace

REGISTER_COMPONENT(ElixirButton);
REGISTER_COMPONENT(ElixirSpecial);
