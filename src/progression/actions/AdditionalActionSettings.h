#pragma once

#include <string>
#include <vector>

#include "economy/catalogue/ItemTypes.h"
#include "economy/room/TypePoint.h"
#include "economy/wallet/MoneyType.h"

class FieldValue;

enum class AdditionalTypeSettings {
    None,
    BlockPanel,
    AddGold,
    ActivateFertilizer,
    ScrollShop,
    ActionWithHand,
    AddHappyFlower,
    ActivateItem
};

/// The bubble of the tutorial's overlay that shows a text.
enum class TutorialTypePanel { None, Top, Bot };

/// The index of an anchor of the overlay's arrow. Content says `None` by leaving the field out.
enum class ArrowTypePoint { None = -1, TopLeft, Top, TopRight, Left, Right, DownLeft, Down, DownRight };

enum class HandState { None, Move, Click, StartDrag, EndDrag };

/// A truth value in a list.
struct ListedBool {
    explicit operator bool() const { return value; }

    bool value = false;
};
void ReadField(const FieldValue& source, ListedBool& flag);

/// One scripted action of a tutorial step or a consumable item. The kind gives the three lists their meaning.
struct AdditionalActionSettings {
    void Describe(Fields& fields);

    AdditionalTypeSettings additionalType = AdditionalTypeSettings::None;
    TutorialTypePanel tutorialPanel = TutorialTypePanel::None;
    std::vector<std::string> text;
    std::vector<int> iCount;
    /// Not a vector of bool, whose bits a field cannot be read into.
    std::vector<ListedBool> bValue;
    MoneyType moneyType = MoneyType::Sunlight;
    ArrowTypePoint arrowPoint = ArrowTypePoint::None;
    HandState handState = HandState::None;
    TypePoint typePoint = TypePoint::None;
    ItemActionSettings itemActionSettings;
};
