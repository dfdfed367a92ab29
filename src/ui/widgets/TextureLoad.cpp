/*
 * Maps keys to picture paths in a settings resource and looks pictures up on request. The awake
 * component makes the same request early and ignores the result.
 */
#include "ui/widgets/TextureLoad.h"

#include "platform/device/Log.h"
#include "platform/graphics/Sprite.h"

REGISTER_SETTINGS(TextureLoad);
REGISTER_COMPONENT(TextureLoadAtAwake);

void TextureLoad::KeySpriteInfo::Describe(Fields& fields) {
    fields.Required("key", key).Defines("sprite key");
    fields.Required("path", path).Names("picture");
}

Ref<TextureLoad> TextureLoad::Instance() {
    return Resources::Load<TextureLoad>("Textures/TextureLoad");
}

// An unknown key and a missing picture both end in an empty reference, so a caller must check the
// result before using it.
Ref<Sprite> TextureLoad::GetSprite(std::string_view key) const {
    const auto info = std::ranges::find(_keySpriteInfos, key, &KeySpriteInfo::key);
    if (info == _keySpriteInfos.end()) {
        Log::Fault("Не найден ключ {}", key);
        return {};
    }
    const Ref<Sprite> sprite = Resources::Find<Sprite>(info->path);
    if (!sprite) Log::Fault("По такому пути нету картинки {}", key);
    return sprite;
}
