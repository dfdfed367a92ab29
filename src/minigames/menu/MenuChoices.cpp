/*
 * Fills the menu's choices and passes what the player picks on to MiniGameController. Init binds a
 * cell or button to its entry and writes what stays the same. For games and difficulties, Refresh
 * then writes what depends on the language or the event, and it runs again whenever the object is
 * enabled. A flower cell has only a picture, so it needs no Refresh.
 */
#include "minigames/menu/MenuChoices.h"

#include "core/localization/LocalizationManager.h"
#include "core/localization/Numbers.h"
#include "events/EventController.h"
#include "flower/FlowerObject.h"
#include "minigames/MiniGameController.h"
#include "platform/graphics/Sprite.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/widgets/TextureLoad.h"

REGISTER_COMPONENT(GridMiniGameGameSelectCell);
REGISTER_COMPONENT(GridMiniGameFlowerSelectCell);
REGISTER_COMPONENT(SelectableButtonChooseComplexity);

void GridMiniGameGameSelectCell::Describe(Fields& fields) {
    IEndlessGridSelectCell::Describe(fields);
    fields.Required("gameIcon", _gameIcon);
    fields.Required("name", _name);
    fields.Required("rules", _rules);
    fields.Optional("listGameWithBonus", _listGameWithBonus);
    fields.Required("bonusHolder", _bonusHolder);
}

void GridMiniGameGameSelectCell::Init(TypeMiniGame kind) {
    _typeMiniGame = kind;
    // The sprite is looked up by the enumerator's name, as are the two texts in Refresh, so
    // renaming an enumerator means renaming its sprite and its localization keys too.
    _gameIcon->SetSprite(Resources::Load<Sprite>(EnumName(kind)));
    Refresh();
}

// At every opening, since the language and the season change while the cell lives.
void GridMiniGameGameSelectCell::Refresh() {
    // The cell can be enabled before Init has given it a game, and then there is no key to look
    // up.
    if (_typeMiniGame == TypeMiniGame::None) return;
    _name->SetText(LocalizationManager::Get(fmt::format("Game_{}", EnumName(_typeMiniGame))));
    _rules->SetText(LocalizationManager::Get(fmt::format("Rules_{}", EnumName(_typeMiniGame))));
    // The mark needs three things at once: the event is active, it has a currency, and this game
    // is in the cell's list.
    const EventSettings* halloween = EventController::Active(EventController::HALLOWEEN);
    _bonusHolder->SetActive(halloween && halloween->eventCurrency != MoneyType::None &&
                            std::ranges::count(_listGameWithBonus, _typeMiniGame) > 0);
}

void GridMiniGameGameSelectCell::SelectCell() {
    MiniGameController::instance->ChooseMiniGame(_typeMiniGame);
}

void GridMiniGameFlowerSelectCell::Describe(Fields& fields) {
    IEndlessGridSelectCell::Describe(fields);
    fields.Required("flowerImage", _flowerImage);
}

// The flower must not be null, as its settings are read at once.
void GridMiniGameFlowerSelectCell::Init(FlowerObject* flower) {
    _flower = flower;
    _flowerImage->SetSprite(flower->FlowerSettings().imageLittleFlower);
}

void GridMiniGameFlowerSelectCell::SelectCell() {
    MiniGameController::instance->ChooseFlower(_flower);
}

void SelectableButtonChooseComplexity::Describe(Fields& fields) {
    SelectableButton::Describe(fields);
    fields.Required("text", text);
    fields.Required("countHappiness", countHappiness);
    fields.Required("gold", gold);
    fields.Required("countGold", countGold);
    fields.Required("eventCurrency", eventCurrency);
    fields.Required("countCrab", countCrab);
}

// The amounts depend on the difficulty alone, so they are written once here; the label and the
// event picture are left to Refresh.
void SelectableButtonChooseComplexity::Init(SelectableButtonController* controller, TypeComplexity complexity) {
    SelectableButton::Init(controller);
    type = complexity;
    Object().SetName(std::string(EnumName(type)));
    countHappiness->SetText(LocalizationManager::Format("Games_HappinessGain", MiniGameController::HappinessFor(type)));
    // A difficulty that pays no sunlight hides the gold object; its count is still written.
    gold->SetActive(MiniGameController::SunlightFor(type) > 0);
    countGold->SetText(Numbers::Count(MiniGameController::SunlightFor(type)));
    countCrab->SetText(Numbers::Count(MiniGameController::EventPrizesFor(type)));
    Refresh();
}

void SelectableButtonChooseComplexity::Refresh() {
    // OnEnable may come before Init has set the difficulty.
    if (type == TypeComplexity::None) return;
    text->SetText(LocalizationManager::Get(fmt::format("{}_Label", EnumName(type))));
    const bool halloween = EventController::IsActive(EventController::HALLOWEEN);
    eventCurrency->Object().SetActive(halloween);
    // The picture is fetched only while the event runs, since it is hidden otherwise.
    if (halloween) eventCurrency->SetSprite(TextureLoad::Instance()->GetSprite(MiniGameController::EVENT_PRIZE));
}

void SelectableButtonChooseComplexity::Select() {
    // The base class handles the selection first, then the controller learns the difficulty.
    SelectableButton::Select();
    MiniGameController::instance->ChooseComplexity(type);
}
