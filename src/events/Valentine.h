#pragma once

#include "platform/scene/Component.h"

class Label;

/// A card with a random kind word, offered once a run. A tap opens it; the next shuts it and sends it flying.
class Valentine : public Component {
public:
    /// `Opened` is a card in motion, which ignores taps.
    enum class ValentineType { None, Close, Opened, Open };

    static constexpr const char* KEY_MESSAGE = "Valentai_Message_";
    static constexpr const char* KEY_VALENTAI_EVENT = "Valentai2022";

    void Describe(Fields& fields) override;

    void SendValentai();
    void ClickValentine();
    void RandomizeMessage();
    void OpenValentine();
    void CloseValentine();

private:
    void OnStart() override;
    void Flip(bool open, Action onDone);
    void FlyAway();

    ValentineType _currentState = ValentineType::Close;
    Ref<Label> _message;
    Ref<SceneObject> _forwardValentine;
    Ref<SceneObject> _endPosition;
    Ref<SceneObject> _holder;
    Ref<SceneObject> _amour;
    Ref<SceneObject> _button;
    Ref<SceneObject> _activateObject;
    int _maxMessage = 7;
};
