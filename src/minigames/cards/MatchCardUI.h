#pragma once

#include "platform/scene/Component.h"

class Image;
class Item;

/// What the rules know of one card. Two cards match when they hold the same item.
struct Card {
    Ref<Item> name;
    /// Face up, or on its way there.
    bool open = false;
    /// Matched, and off the board.
    bool hide = false;
    bool freezy = false;
};

/// One card on the board: it turns over, freezes and vanishes as its game tells it.
class MatchCardUI : public Component {
public:
    Card card;
    Event<MatchCardUI*> onClick;

    void Describe(Fields& fields) override;

    /// Makes it a fresh card with this face, lying face down.
    void LoadCard(Item* item);
    /// Each half of a turn takes `timeOpenCard`.
    Routine Turn(bool faceUp);
    /// It stays face up for a moment before it goes.
    void HideCard();
    void FreezeCard(bool frozen);

private:
    void OnClick() { onClick.Raise(this); }

    Ref<SceneObject> mainCard;
    Ref<SceneObject> freezyCard;
    Ref<SceneObject> _mainImage;
    Ref<Image> _shopImage;
    float timeOpenCard = 0.2f;
};
