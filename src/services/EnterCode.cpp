/*
 * Sorts the typed text into one of four outcomes, tried in this order: a console switch, a gift,
 * the lock code, or the message for an incorrect code. Gifts come from the component's own list
 * and from those added at run time through `AddCode`. A gift and the lock code both pass through
 * `UseUp`, which records the use in `Storage` under the code itself before anything is given. The
 * console codes skip that step, so they work again and again.
 */
#include "services/EnterCode.h"

#include "core/ExtensionMethods.h"
#include "core/Storage.h"
#include "core/clock/CheaterPanel.h"
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "economy/market/MarketController.h"
#include "economy/wallet/MoneyController.h"
#include "platform/scene/PerRun.h"
#include "platform/widgets/Controls.h"
#include "services/AnalyricsWrapper.h"
#include "services/diagnostics/ErrorCatcher.h"
#include "ui/windows/WindowsMessageUI.h"

namespace {

PerRun<std::vector<EnterCode::CodeInfo>> addedCodes;

/// A code that is not set matches nothing.
bool Matches(const std::string& typed, const std::string& code) {
    return !code.empty() && typed == code;
}

/// Marks the code as used, on every device of the account; false when it already was.
bool UseUp(const std::string& code) {
    if (Storage::Get<int>(code) == 1) return false;
    Storage::Set(code, 1, true, true);
    return true;
}

const char* GiftMessage(MoneyType type) {
    if (type == MoneyType::Gold) return "Enter_Code_Correct";
    return type == MoneyType::Clever2020 ? "Get_clever" : "Buy_success";
}

void ShowMessage(const std::string& textKey) {
    WindowsMessageUI::instance->ShowText(LocalizationManager::Get(textKey));
}

}  // namespace

REGISTER_COMPONENT(EnterCode);

void EnterCode::CodeInfo::Describe(Fields& fields) {
    fields.Required("code", code);
    fields.Optional("moneyType", moneyType);
    fields.Optional("count", count);
    fields.Optional("itemId", itemId).Names("catalogue id");
    // `Gold` with a count of 0 and no `itemId` is refused, while a product passes even with the
    // defaults `None` and 0.
    fields.Check(!itemId.empty() || (moneyType != MoneyType::None && count > 0), "a gift is a product or an amount");
}

void EnterCode::AddCode(const std::map<std::string, int>& codes) {
    for (const auto& [code, count] : codes) addedCodes->push_back({code, MoneyType::Gold, count});
}

void EnterCode::Describe(Fields& fields) {
    fields.Required("inputField", _inputField);
    fields.Optional("listCodeInfo", _listCodeInfo);
    fields.Optional("secretCode", _secretCode);
    fields.Optional("codeActivateErrorConsole", _codeActivateErrorConsole);
    fields.Optional("codeDeactivateErrorConsole", _codeDeactivateErrorConsole);
    fields.Action("EnterCodeApply", &EnterCode::EnterCodeApply);
}

void EnterCode::EnterCodeApply() {
    const std::string typed = ExtensionMethods::ToLower(_inputField->Text());
    // Only the typed side is lowered here, so a console code has to be stored in lower case to
    // match.
    const bool consoleOn = Matches(typed, _codeActivateErrorConsole);
    if (consoleOn || Matches(typed, _codeDeactivateErrorConsole)) {
        ErrorCatcher::ActivateConsole(consoleOn);
        ShowMessage("Buy_success");
        return;
    }

    _inputField->SetText("");
    if (const CodeInfo* gift = FindGift(typed)) {
        Redeem(*gift);
    } else if (IsLockCode(typed)) {
        LiftLock();
    } else {
        ShowMessage("Enter_Code_Incorrect");
    }
}

const EnterCode::CodeInfo* EnterCode::FindGift(const std::string& typed) const {
    // The component's own gifts go first and win over an added gift with the same code. `as_const`
    // gives both addresses one type, which the braced list needs. The result points into one of
    // these vectors, so it holds only until that vector changes.
    for (const std::vector<CodeInfo>* gifts : {&_listCodeInfo, &std::as_const(*addedCodes)}) {
        for (const CodeInfo& gift : *gifts) {
            if (Matches(typed, ExtensionMethods::ToLower(gift.code))) return &gift;
        }
    }
    return nullptr;
}

void EnterCode::Redeem(const CodeInfo& gift) {
    // The use is recorded before the gift is given, so a second entry ends here and pays nothing.
    // The key has the letter case of `gift.code`, not that of the typed text.
    if (!UseUp(gift.code)) {
        ShowMessage("Enter_Code_Repeate");
        return;
    }
    AnalyricsWrapper::SendSecretCode(gift.code);
    WindowsMessageUI::instance->ShowText(LocalizationManager::Format(GiftMessage(gift.moneyType), gift.count));
    if (gift.itemId.empty()) {
        MoneyController::AddMoney(gift.moneyType, gift.count);
    } else {
        MarketController::Grant(gift.itemId);
    }
}

bool EnterCode::IsLockCode(const std::string& typed) const {
    // The test of `instance` comes first and also covers `LiftLock`, which uses it without a test
    // of its own. While the panel is hidden the lock code counts as incorrect and is not used up.
    return TimerSystem::instance && TimerSystem::instance->cheaterPanel->IsVisible() &&
           Matches(typed, ExtensionMethods::ToLower(_secretCode));
}

void EnterCode::LiftLock() const {
    if (UseUp(_secretCode)) TimerSystem::instance->SetTimeLastOpen(ExtensionMethods::GetCurrentUnixTime());
}
