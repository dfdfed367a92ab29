/*
 * Shows a short thought beside a flower model whenever its FlowerAnimation raises a reaction.
 * PlayAnimation first clears the thought before, then finds the band of pictures for the flower's
 * happiness, lets PickPicture choose one, and staggers the fades of puffs and picture. The fades
 * share this object as their tween target, which is how HideClouds stops a thought halfway.
 * Listening lasts only while the component is enabled.
 */
#include "economy/inventory/InventoryController.h"
#include "flower/FlowerObject.h"
#include "flower/view/FlowerAnimation.h"
#include "platform/animation/Tween.h"
#include "platform/device/Random.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"

namespace {

constexpr float FADE_SECONDS = 1;

/// A flower's thought. At every reaction a row of puffs fades in, and with the last one a picture that suits the
/// flower's happiness, or the face of one of the player's flowers.
class FlowerCloud : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("animationSpriteInfos", _animationSpriteInfos);
        fields.Required("flowerAnimation", _flowerAnimation);
        fields.Required("clouds", _clouds);
        fields.Required("spriteRenderer", _spriteRenderer);
        fields.Optional("colorWithoutAlpha", _colorWithoutAlpha);
        fields.Optional("timeDelay", _timeDelay);
        fields.Optional("timeDelta", _timeDelta);
    }

private:
    /// The pictures for a happiness below `percentHappynes`.
    struct AnimationSpriteInfo {
        void Describe(Fields& fields) {
            fields.Required("percentHappynes", percentHappynes);
            fields.Optional("spriteRenderer", spriteRenderer);
        }

        float percentHappynes = 0;
        std::vector<Ref<SpriteRenderer>> spriteRenderer;
    };

    void OnEnable() override { _flowerAnimation->OnFlowerAnimation.Add(this, &FlowerCloud::PlayAnimation); }
    void OnDisable() override { _flowerAnimation->OnFlowerAnimation.RemoveAll(this); }

    void HideClouds() {
        // The old fades must end first, or they would go on recolouring parts of the next thought
        // and switch them off in the middle of it.
        Tween::Kill(Object());
        for (const AnimationSpriteInfo& band : _animationSpriteInfos) {
            for (SpriteRenderer* picture : band.spriteRenderer) picture->Object().SetActive(false);
        }
        _spriteRenderer->Object().SetActive(false);
        // The puffs too, or a thought cut short with none to follow would hang there empty.
        for (SpriteRenderer* puff : _clouds) puff->Object().SetActive(false);
    }

    void PlayAnimation() {
        HideClouds();
        const FlowerObject* flower = _flowerAnimation->CurrentFlower();
        if (!flower) return;
        // The first band above the happiness wins, so the bands must be listed in ascending order.
        // With bands of 30 and 70, a happiness of 30 falls into the second, and one of 70 or more
        // brings no thought.
        const auto band = std::ranges::find_if(_animationSpriteInfos, [&](const AnimationSpriteInfo& info) {
            return info.percentHappynes > flower->PercentHappyness();
        });
        if (band == _animationSpriteInfos.end()) return;
        const Ref<SpriteRenderer> picture = PickPicture(band->spriteRenderer);
        if (!picture) return;

        // Starting one step below zero gives the first puff no delay. With three puffs and a step
        // of 0.5 the delays are 0, 0.5 and 1, and the picture shares the last.
        float delay = -_timeDelta;
        for (const Ref<SpriteRenderer>& puff : _clouds) FadeInAndOut(puff, delay += _timeDelta);
        FadeInAndOut(picture, delay);
    }

    Ref<SpriteRenderer> PickPicture(const std::vector<Ref<SpriteRenderer>>& pictures) {
        // Zero stands for a friend's face and the other numbers for a picture, shifted by one.
        // With three pictures the draw is 0 to 3, so a face has one chance in four and a 2 gives
        // pictures[1]. An empty list leaves only the face.
        const int drawn = Random::Range(0, static_cast<int>(pictures.size()) + 1);
        if (drawn > 0) return pictures[drawn - 1];

        // This is a copy of the list, so the erase below does not touch the inventory.
        std::vector<Ref<FlowerObject>> friends = InventoryController::instance->GetFlowers();
        const auto sleepy = std::ranges::find(friends, FlowerType::Sleepy, &FlowerObject::Type);
        if (sleepy != friends.end()) friends.erase(sleepy);
        // With no friend left the first picture stands in. If there is none either, the empty
        // result tells PlayAnimation to show nothing.
        if (friends.empty()) return pictures.empty() ? Ref<SpriteRenderer>() : pictures.front();
        _spriteRenderer->SetSprite(
            Resources::Load<Sprite>(fmt::format("IconFlowerSleepy/{}", EnumName(Random::Pick(friends)->Type()))));
        return _spriteRenderer;
    }

    void FadeInAndOut(const Ref<SpriteRenderer>& part, float delay) {
        part->SetColor(_colorWithoutAlpha);
        part->Object().SetActive(true);
        const auto fade = [&](Color to, float after) {
            return Tween::Property(part, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, to, FADE_SECONDS)
                .SetDelay(after)
                .SetTarget(Object());
        };
        fade(Color::White(), delay);
        // Both delays count from now. With no delay and the default times, a part fades in until
        // second 1, stays until 3 and is switched off at 4. The callback holds its own copy of the
        // reference, since the caller's may be a local that is gone by then.
        fade(_colorWithoutAlpha, _timeDelay + delay).OnComplete([part] { part->Object().SetActive(false); });
    }

    std::vector<AnimationSpriteInfo> _animationSpriteInfos;
    Ref<FlowerAnimation> _flowerAnimation;
    std::vector<Ref<SpriteRenderer>> _clouds;
    Ref<SpriteRenderer> _spriteRenderer;
    Color _colorWithoutAlpha = Color::White().WithAlpha(0);
    float _timeDelay = 3;
    float _timeDelta = 0.5f;
};

}  // namespace

REGISTER_COMPONENT(FlowerCloud);
