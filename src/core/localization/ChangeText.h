#pragma once

#include <string>

#include "platform/graphics/Text.h"
#include "platform/scene/Component.h"

class Label;

/// Keeps a label's text in the current language.
class ChangeText : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& Key() const { return _keyLocalize; }
    /// Shows another text from now on.
    void SetKey(std::string key);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    /// The label on the same object, unless another is named.
    Ref<Label> _label;
    std::string _keyLocalize;
};

/// The regular font of the labels, and the one that they change to, for good, once they have shown Japanese.
class AtlasLink : public Component {
public:
    static inline Ref<AtlasLink> instance;

    Typeface fontStyleArehman = Typeface::Rounded;
    Typeface fontStyleAlternative = Typeface::Japanese;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};
