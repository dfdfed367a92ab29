/*
 * Raises a shared click event with the tags of the first tag component found on the button's
 * object or below it; without one, the list is empty. OnStart binds the handler unless content
 * does.
 */
#include "ui/tags/UiEvents.h"

#include "platform/widgets/Controls.h"
#include "ui/tags/MultiTag.h"

REGISTER_COMPONENT(UiEvents);

void UiEvents::Describe(Fields& fields) {
    fields.Optional("button", _button);
    fields.Optional("boundInContent", _boundInContent);
    fields.Action("OnClick", &UiEvents::OnClick);
}

void UiEvents::OnStart() {
    if (!_button) _button = Object().Get<Button>();
    if (!_button || _boundInContent) return;
    // Removing before adding keeps one binding, so a click is not announced twice.
    _button->onClick.Remove(this, &UiEvents::OnClick);
    _button->onClick.Add(this, &UiEvents::OnClick);
}

void UiEvents::OnClick() {
    const Ref<MultiTag> multiTag = Object().GetInChildren<MultiTag>();
    // A copy, since a listener may have the object tagged anew.
    const std::vector<std::string> tags = multiTag ? multiTag->tags : std::vector<std::string>();
    onClick.Raise(tags, &Object());
}
