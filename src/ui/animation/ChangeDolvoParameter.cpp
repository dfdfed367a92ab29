/*
 * Gives access to one parameter of a character model by name. Reads and writes look the parameter
 * up afresh through Parameter, which throws when the model does not have it, so callers never
 * handle a null.
 */
#include "ui/animation/ChangeDolvoParameter.h"

#include <stdexcept>

#include "platform/animation/CharacterModel.h"

REGISTER_COMPONENT(ChangeDolvoParameter);

void ChangeDolvoParameter::Describe(Fields& fields) {
    fields.Required("dolvoModel", _dolvoModel);
    fields.Required("dolvoParameter", _dolvoParameter);
    fields.Action("ChangeParameter", &ChangeDolvoParameter::ChangeParameter);
    fields.Action("Reset", &ChangeDolvoParameter::Reset);
}

CharacterParameter& ChangeDolvoParameter::Parameter() const {
    CharacterParameter* parameter = _dolvoModel->Parameter(_dolvoParameter);
    if (!parameter) throw std::invalid_argument("the model has no parameter " + _dolvoParameter);
    return *parameter;
}

float ChangeDolvoParameter::DolvoValue() const {
    return Parameter().value;
}

float ChangeDolvoParameter::MinValue() const {
    return Parameter().min;
}

float ChangeDolvoParameter::MaxValue() const {
    return Parameter().max;
}

void ChangeDolvoParameter::ChangeParameter(float value) {
    // With limits 0 and 1, a value of 1.4 is stored as 1.
    Parameter().value = std::clamp(value, MinValue(), MaxValue());
    _dolvoModel->ForceUpdate();
}

void ChangeDolvoParameter::Reset() {
    // Goes to the lower limit, not to a value remembered from before.
    Parameter().value = MinValue();
}
