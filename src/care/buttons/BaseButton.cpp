/*
 * Connects a pooled button to the need it currently stands for. A grid calls Init on every
 * refresh, which may give the same button another need, caption and tag; a tap then goes to the
 * need first and to the grid afterwards. The two kinds defined here differ in where their tag
 * comes from and in what a tap does when the item is lacking.
 */
#include "care/buttons/BaseButton.h"

#include "care/BaseCooldownObject.h"
#include "care/buttons/SpecialButtons.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/shop/MarketUI.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/tags/MultiTag.h"

namespace {

constexpr float GLOW_SECONDS = 0.5f;

/// A special need's button. It shows the need's item, and leads to the shop when the player has none.
class SpecialButton : public BaseButton {
    void Describe(Fields& fields) override {
        BaseButton::Describe(fields);
        fields.Action("Click", &SpecialButton::Click);
    }

    void Init(BaseCooldownObject& need, SpecialButtons& controller) override {
        BaseButton::Init(need, controller);
        // The first key item gives the button both its picture and its tag, so the need must have
        // at least one; at() throws on an empty list.
        const std::string& id = ItemNeed().KeyItems().at(0);
        _image->SetSprite(ProductConfig::Instance().GetProduct(id)->ProductSprite());
        SetTag(id + "Button");
    }

    void Click() {
        if (ItemNeed().CanUse()) {
            ClickButton();
        } else if (MarketUI::instance) {
            MarketUI::instance->ShowDefaultCategory();
        }
    }

    // Valid only for needs derived from CooldownWithItem, which holds for the five kinds that
    // SpecialButtons offers by default. A kind added there must derive from it too.
    CooldownWithItem& ItemNeed() const { return *_refOnCooldown.As<CooldownWithItem>(); }
};

/// Something to say to the flower.
class ChatButtonUI : public BaseButton {
    void Init(BaseCooldownObject& need, SpecialButtons& controller) override {
        BaseButton::Init(need, controller);
        SetTag(need.NameCooldown());
    }
};

}  // namespace

REGISTER_COMPONENT(SpecialButton);
REGISTER_COMPONENT(ChatButtonUI);

void BaseButton::Describe(Fields& fields) {
    fields.Optional("image", _image);
    fields.Optional("text", text);
    fields.Optional("glow", _glow);
    fields.Action("ClickButton", &BaseButton::ClickButton);
    fields.Action("Glow", &BaseButton::Glow);
    fields.Action("HideGlow", &BaseButton::HideGlow);
}

// Must run before the first tap, since ClickButton uses both references untested.
void BaseButton::Init(BaseCooldownObject& need, SpecialButtons& controller) {
    _refOnCooldown = &need;
    _controller = &controller;
    if (text) text->SetText(need.PickCaption());
}

void BaseButton::ClickButton() {
    _refOnCooldown->ClickButton();
    // Refreshing the grid can call Init on this very button and point it at another need, so the
    // need has to be used before this line and not read after it. The controller's ClickButton
    // comes last, letting a grid close itself once it is up to date.
    _controller->UpdateButton();
    _controller->ClickButton();
}

void BaseButton::SetTag(const std::string& tag) {
    const Ref<MultiTag> multiTag = Object().Get<MultiTag>();
    // Grids refresh often, mostly with the same needs in the same places; an unchanged tag skips
    // the global update and the announcement.
    if (multiTag->tags == std::vector{tag}) return;
    multiTag->tags = {tag};
    MultiTagManager::instance->UpdateTags();
    // Whoever waits for this tag to appear hears of it now.
    if (multiTag->IsRunning()) MultiTagManager::instance->AddObject(multiTag);
}

void BaseButton::FadeGlow(float alpha) {
    if (!_glow) return;
    // Stops a fade still under way, so that Glow followed quickly by HideGlow does not leave two
    // tweens writing the same colour.
    _glowTween.Kill();
    _glowTween =
        Tween::Property(_glow, &Image::GetColor, &Image::SetColor, Color::White().WithAlpha(alpha), GLOW_SECONDS);
}

// Buttons are hidden and reused, so a glow cut off halfway is cleared here and cannot show up on
// the next need.
void BaseButton::OnDisable() {
    _glowTween.Kill();
    if (_glow) _glow->SetColor(Color::White().WithAlpha(0));
}
