#pragma once

#include "platform/scene/Component.h"

class Sprite;

/// The registry of pictures that code asks for by key. A picture is loaded at its first request.
class TextureLoad : public Settings {
public:
    struct KeySpriteInfo {
        void Describe(Fields& fields);

        std::string key;
        std::string path;
    };

    static Ref<TextureLoad> Instance();

    void Describe(Fields& fields) override { fields.Optional("keySpriteInfos", _keySpriteInfos); }
    /// The picture of the first record with this key. An unknown key or a missing picture is a fault.
    Ref<Sprite> GetSprite(std::string_view key) const;

private:
    std::vector<KeySpriteInfo> _keySpriteInfos;
};

/// Has the registry load a picture before it is needed.
class TextureLoadAtAwake : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("key", _key).Names("sprite key"); }

private:
    void OnCreate() override { TextureLoad::Instance()->GetSprite(_key); }

    std::string _key;
};
