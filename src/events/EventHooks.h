#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class ChangeText;
class Image;
class Sprite;
struct EventSettings;

/// Base of the components that follow one event of the calendar. One that comes to life during its event is told of
/// the start at its first frame, and it keeps listening while its object is inactive.
class EventHook : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override { ReplayStart(); }
    /// Catches up with a start that came before this hook.
    void ReplayStart();

private:
    virtual void OnEventStarted() = 0;
    virtual void OnEventEnded() {}

    void OnStartEvent(const EventSettings& event);
    void OnEndEvent(const EventSettings& event);

    std::string _idEvent;
    bool _begun = false;
};

/// Shows some objects and hides others while its event runs.
class ActionOnActivateDeactivateEvent : public EventHook {
public:
    void Describe(Fields& fields) override;

private:
    void OnEventStarted() override { Switch(true); }
    void OnEventEnded() override { Switch(false); }
    void Switch(bool running);

    std::vector<Ref<SceneObject>> _activateObjects;
    std::vector<Ref<SceneObject>> _deactivateObjects;
};

/// Gives an image another picture while its event runs.
class ChangeEventImage : public EventHook {
public:
    void Describe(Fields& fields) override;

protected:
    /// False when the event's picture is missing, which leaves the image as it is.
    bool ShowEventPicture();
    void OnEventEnded() override;

private:
    void OnEventStarted() override { ShowEventPicture(); }

    std::string _pathToLoadWheel;
    Ref<Image> _wheelImage;
    Ref<Sprite> _oldSprite;
};

/// Gives a text another key while its event runs, as a page that takes the event's name for its title.
class ChangeEventText : public EventHook {
public:
    void Describe(Fields& fields) override;

private:
    void OnEventStarted() override;
    void OnEventEnded() override;

    Ref<ChangeText> _text;
    std::string _key;
    std::string _oldKey;
};

/// Makes its event's tracks the main playlist for the rest of the run, unless a mini-game's theme is playing.
class ChangeSoundEvent : public EventHook {
public:
    void Describe(Fields& fields) override;

private:
    void OnEventStarted() override;

    std::vector<std::string> _listPath;
};

/// Hides its object again whenever it is shown outside its event.
class CheckAndDeactivate : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    std::string _idEvent;
};

/// Hides the prompts to buy a style and its flower once the player owns them.
class CheckSnowSpecialButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { HideOwned(); }
    void HideOwned();

    std::string _styleSnowId;
    std::string _idFlower;
    Ref<SceneObject> _objectBuyStyle;
    Ref<SceneObject> _objectBuyFlower;
    std::vector<Ref<SceneObject>> _listObjectBuyFlower;
};

/// An apology paid in crabs. It pays each time it is created, so it belongs in no scene that a player can load twice.
class WeAreSorry : public Component {
private:
    void OnCreate() override;
};
