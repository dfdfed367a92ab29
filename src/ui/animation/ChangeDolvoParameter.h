#pragma once

#include "platform/scene/Component.h"

class CharacterModel;
struct CharacterParameter;

/// One parameter of a character model, as a number within its limits that tweens and games can read and write.
class ChangeDolvoParameter : public Component {
public:
    void Describe(Fields& fields) override;

    float DolvoValue() const;
    float MinValue() const;
    float MaxValue() const;
    /// The change shows in this same frame.
    void ChangeParameter(float value);
    void Reset();

private:
    CharacterParameter& Parameter() const;

    Ref<CharacterModel> _dolvoModel;
    std::string _dolvoParameter;
};
