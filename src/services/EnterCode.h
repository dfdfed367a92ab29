#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/wallet/MoneyType.h"
#include "platform/scene/Component.h"

class InputField;

/// Checks a typed code: a gift that each player gets once, a switch of the diagnostics console, or the code that lifts
/// the clock's lock once. Letter case does not matter.
class EnterCode : public Component {
public:
    struct CodeInfo {
        /// Also the key under which its use is stored.
        std::string code;
        /// With a product, it only chooses the message.
        MoneyType moneyType = MoneyType::None;
        int count = 0;
        /// The product to grant in place of the currency.
        std::string itemId;

        void Describe(Fields& fields);
    };

    /// Adds codes that give the stated amounts of gold, for this run.
    static void AddCode(const std::map<std::string, int>& codes);

    void Describe(Fields& fields) override;
    void EnterCodeApply();

private:
    const CodeInfo* FindGift(const std::string& typed) const;
    static void Redeem(const CodeInfo& gift);
    bool IsLockCode(const std::string& typed) const;
    void LiftLock() const;

    Ref<InputField> _inputField;
    std::vector<CodeInfo> _listCodeInfo;
    std::string _secretCode;
    std::string _codeActivateErrorConsole = "dumptxt_up";
    std::string _codeDeactivateErrorConsole = "dumptxt_end";
};
