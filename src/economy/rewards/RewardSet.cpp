/*
 * Runs a shop collection: a drawer of member pictures in one tab, and a reward granted once the
 * whole set is owned. A purchase leads to the completion check, which opens the celebration
 * window, grants the reward and puts the drawer away, while the member pictures follow the
 * inventory on their own. Whether the drawer is out also decides how far the foot of the shop's
 * list is lifted.
 */
#include "economy/rewards/RewardSet.h"

#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "economy/shop/MarketUI.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Image.h"
#include "ui/EscapeController.h"

REGISTER_COMPONENT(RewardComplete);
REGISTER_COMPONENT(RewardSet);
REGISTER_COMPONENT(SummerEventShowHide);

namespace {

constexpr float SLIDE_TIME = 1;

bool IsOwned(std::string_view id) {
    return InventoryController::instance->ContainsItem(id);
}

bool ActsWhenGranted(std::string_view id) {
    const auto item = ProductConfig::Instance().GetProduct(id).As<ItemActivate>();
    return item && item->ActivateByBuy();
}

}  // namespace

void RewardComplete::Describe(Fields& fields) {
    fields.Required("mainSprite", _mainSprite);
}

void RewardComplete::SetProduct(Ref<Item> item) {
    _item = item;
    // Not the market's event: a member may also come from a gift or a quest, which are no purchases.
    InventoryController::OnAddItem.RemoveAll(this);
    // Removing first keeps a second `SetProduct` from leaving two listeners. Subscribing only
    // after `_item` is stored means that the handler has an item to ask about.
    InventoryController::OnAddItem.Add(this, &RewardComplete::CheckBuyingItem);
    CheckBuyingItem();
}

void RewardComplete::CheckBuyingItem() {
    _mainSprite->SetOverrideSprite(IsOwned(_item->Id()) ? _item->ProductSprite() : _item->ProductDisableSprite());
}

void RewardSet::Describe(Fields& fields) {
    fields.Required("id", _id).Names("catalogue id");
    // `CheckCompletion` knows a paid set only by the reward in the inventory. This check reads
    // `_id`, so it has to come after the line that fills it.
    fields.Check(!ActsWhenGranted(_id), "a set's reward must be kept as an item, or it is granted without end");
    fields.Required("activateOnShopCategory", _activateOnShopCategory);
    fields.Required("container", _container);
    fields.Required("mainSprite", _mainSprite);
    fields.Required("glowBack", _glowBack);
    fields.Required("example", _example);
    fields.Required("grid", _grid);
    fields.Optional("list", _list);
    fields.Optional("handleRoom", _handleRoom);
    fields.Action("OnClick", &RewardSet::OnClick);
}

void RewardSet::OnCreate() {
    // Both resting values are taken before anything moves. Later moves start from them and not
    // from the current place, so repeated calls do not add up.
    _startPosition = _container->LocalPosition();
    if (_list) _listFoot = _list->OffsetMin().y;
    MarketUI::OnOpenCategory.Add(this, &RewardSet::OnOpenCategory);
    MarketController::buyItem.Add(this, &RewardSet::CheckCompletion);
}

void RewardSet::OnStart() {
    const ProductConfig& catalogue = ProductConfig::Instance();
    const Ref<Item> reward = catalogue.GetProduct(_id);
    _mainSprite->SetOverrideSprite(reward->ProductSprite());
    _glowBack->SetOverrideSprite(reward->ProductDisableSprite());
    for (const std::string& member : reward->ListProductForActivate()) {
        Clone(_example, _grid.Get())->SetProduct(catalogue.GetProduct(member));
    }
}

void RewardSet::OnClick() {
    _show = !_show;
    Tween::Kill(this);
    const float travel = -_startPosition.y;
    // With a start of y = -300 the travel is 300, and a `_handleRoom` of 80 lifts the foot by 380.
    // The room is made before the drawer slides out, but given back only when it has slid in, so
    // the moving drawer covers no rows.
    if (_show) MakeRoom(_handleRoom + travel);
    Tween::MoveLocal(_container, _show ? Vec3(0) : _startPosition, SLIDE_TIME).SetTarget(this).OnComplete([this] {
        if (!_show) MakeRoom(_handleRoom);
    });
}

void RewardSet::MakeRoom(float room) {
    if (!_list) return;
    _list->SetOffsets({_list->OffsetMin().x, _listFoot + room}, _list->OffsetMax());
}

void RewardSet::OnOpenCategory(ShopCategory category) {
    _container->SetActive(category == _activateOnShopCategory);
    if (category == _activateOnShopCategory) {
        MakeRoom(_show ? _handleRoom - _startPosition.y : _handleRoom);
        return;
    }
    MakeRoom(0);
    _show = false;
    // A slide still under way would go on moving the container after the reset below.
    Tween::Kill(this);
    _container->SetLocalPosition(_startPosition);
}

void RewardSet::CheckCompletion() {
    const Ref<Item> reward = ProductConfig::Instance().GetProduct(_id);
    // `all_of` also holds for an empty list, so an entry without members counts as complete.
    if (IsOwned(_id) || !std::ranges::all_of(reward->ListProductForActivate(), IsOwned)) return;
    SummerEventShowHide::instance->ShowWindow();
    MarketController::BuyProduct(*reward, true);
    OnOpenCategory(ShopCategory::None);
}

void SummerEventShowHide::Describe(Fields& fields) {
    fields.Required("holder", _holder);
    fields.Action("HideWindow", &SummerEventShowHide::HideWindow);
}

void SummerEventShowHide::ShowWindow() {
    EscapeController::instance->RegisterOnEscape(this, [this] { HideWindow(); });
    _holder->SetActive(true);
}

void SummerEventShowHide::HideWindow() {
    EscapeController::instance->UnregisterOnEscape(this);
    _holder->SetActive(false);
}
