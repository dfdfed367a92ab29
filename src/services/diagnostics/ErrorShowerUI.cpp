/*
 * Draws the captured messages as pooled entries, rebuilding the whole list when it is stale.
 * AddLog only sets a flag, which the late update acts on while the list is live, so many messages
 * in one frame cost one rebuild. Freezing leaves the flag set, and the list catches up once it is
 * live again. Clearing refreshes at once, frozen or not.
 */
#include "services/diagnostics/ErrorShowerUI.h"

#include "platform/device/System.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/pools/MiniPoolMono.h"

namespace {

/// Names of functions and files are words too long for a line. This lets them break after their punctuation, with a
/// zero-width space at the end of each run of it.
std::string Breakable(std::string_view text) {
    constexpr std::string_view AFTER = ":<>(),_/.+&*";
    const auto breaksAfter = [&](std::size_t i) { return AFTER.find(text[i]) != std::string_view::npos; };
    std::string broken;
    // The spare quarter is only an estimate for the added breaks; the string still grows if it
    // needs more.
    broken.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        broken += text[i];
        // Only the last mark of a run gets a break, and only if a word follows: "a::b" gets one,
        // before b, while "a, b" gets none, as it can already break at its space.
        const bool beforeWord = i + 1 < text.size() && !breaksAfter(i + 1) && text[i + 1] != ' ' && text[i + 1] != '\n';
        if (breaksAfter(i) && beforeWord) broken += "\u200B";
    }
    return broken;
}

}  // namespace

REGISTER_COMPONENT(ErrorUI);
REGISTER_COMPONENT(ErrorShowerUI);

void ErrorUI::Describe(Fields& fields) {
    fields.Required("colors", _colors);
    fields.Check(_colors.size() == 3, "there are three colours: for a fault, a warning and an error");
    fields.Required("textError", _textError);
    fields.Required("fullCallStack", _fullCallStack);
    fields.Action("ShowHideCallStack1", &ErrorUI::ShowHideCallStack1);
    fields.Action("ShowHideCallStack2", &ErrorUI::ShowHideCallStack2);
    fields.Action("CopyError", &ErrorUI::CopyError);
}

void ErrorUI::Init(const LogErrorInfo& info) {
    _logErrorInfo = info;
    _textError->SetText(Breakable(info.condition + "\n" + info.simpleStackTrace));
    // Index 1 is for a warning, 2 for an error and 0 for whatever else comes; at() relies on the
    // three colours that Describe checks for.
    _textError->SetColor(_colors.at(info.logType == LogLevel::Warning ? 1 : info.logType == LogLevel::Error ? 2 : 0));
    // An entry from the pool may still have another message's box open, so it is folded and
    // emptied here.
    ShowCallStack(false, {});
}

void ErrorUI::ToggleCallStack(const std::string& stack) {
    // Only the box's state decides: with one stack open, either button folds it, and it takes a
    // second press to see the other stack.
    ShowCallStack(!_fullCallStack->Object().ActiveSelf(), stack);
}

void ErrorUI::ShowCallStack(bool show, const std::string& stack) {
    _shownStack = show ? stack : std::string();
    _fullCallStack->SetText(Breakable(_shownStack));
    _fullCallStack->Object().SetActive(show);
}

void ErrorUI::CopyError() {
    System::SetClipboard(_shownStack);
}

void ErrorShowerUI::Describe(Fields& fields) {
    fields.Required("miniPoolMono", _miniPoolMono);
    fields.Required("image", _image);
    fields.Action("Clear", &ErrorShowerUI::Clear);
    fields.Action("SubscribeUnsubscribeButton", &ErrorShowerUI::SubscribeUnsubscribeButton);
}

void ErrorShowerUI::OnCreate() {
    ErrorCatcher::AddLog.Add(this, [this] { _isStale = true; });
}

void ErrorShowerUI::Clear() {
    ErrorCatcher::ClearLogs();
    Refresh();
}

void ErrorShowerUI::SetSubscribed(bool subscribed) {
    _isSubscribe = subscribed;
    _image->SetColor(subscribed ? Color::White() : Color{1, 0, 0, 1});
}

// Once a frame rather than once a message: building the list may itself log.
void ErrorShowerUI::OnLateUpdate() {
    if (_isSubscribe && _isStale) Refresh();
}

void ErrorShowerUI::Refresh() {
    // Cleared before the list is built, so that a message logged during the build marks it stale
    // again for a later update.
    _isStale = false;
    _miniPoolMono->ReturnList(std::exchange(_errorUIs, {}));
    // This is a copy, because a message logged inside the loop would change the catcher's deque
    // and invalidate the iterators over it.
    const std::deque<LogErrorInfo> messages = ErrorCatcher::Instance->LogErrorInfos();
    for (const LogErrorInfo& message : messages) {
        if (message.logType == LogLevel::Info) continue;
        const Ref<ErrorUI> entry = _errorUIs.emplace_back(_miniPoolMono->Get<ErrorUI>());
        entry->Init(message);
        // A reused entry keeps its old place among its siblings; moving each to the end in turn
        // puts the oldest message first.
        entry->Object().SetAsLastSibling();
        entry->Object().SetActive(true);
    }
}
