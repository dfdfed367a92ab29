#include "economy/inventory/InventoryController.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "flower/InitFlowerObject.h"
#include "platform/widgets/Image.h"
#include "ui/SelectableButton.h"

namespace {

/// The switcher's button for one flower. It hides while that flower is shown.
class SelectableButtonFlower : public SelectableButton {
public:
    void Describe(Fields& fields) override {
        SelectableButton::Describe(fields);
        fields.Required("portrait", _portrait);
    }

    void Init(SelectableButtonController* controller, FlowerObject* owned) {
        flower = owned;
        Object().SetName(fmt::format("Show{}", owned->FlowerSettings().nameFlower));
        _portrait->SetOverrideSprite(owned->FlowerSettings().imageLittleFlower);
        SelectableButton::Init(controller);
    }

    void Select() override {
        SelectableButton::Select();
        Object().SetActive(false);
        FlowerController::instance->SetCurrentFlower(flower);
    }

    void Unselect() override {
        Object().SetActive(true);
        SelectableButton::Unselect();
    }

private:
    Ref<Image> _portrait;
    Ref<FlowerObject> flower;
};

/// The flower switcher: a button for each owned flower. The first flower is shown at the start, and one that is added
/// later does not change what is shown.
class SelectableButtonFlowerController : public SelectableButtonController {
    void OnCreate() override {
        InventoryController::OnAddFlower.Add(this, &SelectableButtonFlowerController::UpdateButtons);
    }
    void OnStart() override { UpdateButtons(); }

    void UpdateButtons() {
        if (!InventoryController::instance) return;
        const std::vector<Ref<FlowerObject>> flowers = InventoryController::instance->GetFlowers();
        while (CountButtons() < std::ssize(flowers)) AddNewButton<SelectableButtonFlower>(flowers[CountButtons()]);
    }
};

/// The settings window's list of owned flowers, each with the switch for its reminders.
class InitFlowerIcons : public Component {
    void Describe(Fields& fields) override { fields.Required("example", _example); }
    void OnCreate() override { InventoryController::OnAddFlower.Add(this, &InitFlowerIcons::UpdateButtons); }
    void OnStart() override { UpdateButtons(); }

    void UpdateButtons() {
        if (!InventoryController::instance) return;
        const std::vector<Ref<FlowerObject>> flowers = InventoryController::instance->GetFlowers();
        for (; _rows < flowers.size(); ++_rows) {
            const Ref<InitFlowerObject> row = Clone(_example, &Object());
            row->Object().SetActive(true);
            row->SetFlowerImage(flowers[_rows]);
        }
    }

    Ref<InitFlowerObject> _example;
    std::size_t _rows = 0;
};

}  // namespace

REGISTER_COMPONENT(SelectableButtonFlower);
REGISTER_COMPONENT(SelectableButtonFlowerController);
REGISTER_COMPONENT(InitFlowerIcons);
