/*
 * Holds the boot gate until the player accepts the privacy notice. An acceptance stored earlier
 * goes straight to `FirstLoading`, otherwise the notice is shown and `Accept` stores the answer
 * and passes it on. The separate button opens the policy's page.
 */
#include "core/startup/PrivacyPolicy.h"

#include "core/Storage.h"
#include "core/startup/FirstLoading.h"
#include "platform/device/UserSettings.h"
#include "platform/host/Links.h"

namespace {

constexpr std::string_view POLICY_LINK = "privacyPolicy";

}  // namespace

REGISTER_COMPONENT(PrivacyPolicy);
REGISTER_COMPONENT(PrivacyPolicyButton);

void PrivacyPolicy::Describe(Fields& fields) {
    fields.Required("holder", _holder);
    fields.Action("Accept", &PrivacyPolicy::Accept);
}

void PrivacyPolicy::OnCreate() {
    if (Storage::Get<int>(KEY_PRIVACY_POLICY) != 0) {
        // The gate does not read the stored answer itself, so it must be told at each start, or
        // the lobby would never load.
        FirstLoading::AcceptPrivacy();
    } else {
        _holder->SetActive(true);
    }
}

void PrivacyPolicy::Accept() {
    Storage::Set(KEY_PRIVACY_POLICY, 1, true, false);
    _holder->SetActive(false);
    FirstLoading::AcceptPrivacy();
}

void PrivacyPolicyButton::Describe(Fields& fields) {
    fields.Action("OpenPrivacyPolicy", &PrivacyPolicyButton::OpenPrivacyPolicy);
}

void PrivacyPolicyButton::OnCreate() {
    if (!UserSettings::Current().links.contains(POLICY_LINK)) Object().SetActive(false);
}

void PrivacyPolicyButton::OpenPrivacyPolicy() {
    Links::Open(POLICY_LINK);
}
