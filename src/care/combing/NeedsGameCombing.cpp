/*
 * Runs the combing mini game over the curls of the flower's current model. StartGame lays one
 * pooled trigger area over each curl; the comb entering an area changes that curl's health, and
 * the curl's combed event leads back here to update the counter and, after the last curl, to
 * finish. Finishing calls the stored callback and then quits, whereas the quit button restores the
 * curls and never calls it.
 */
#include "care/combing/NeedsGameCombing.h"

#include "core/ExtensionMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/Numbers.h"
#include "flower/FlowerObject.h"
#include "flower/view/FlowerAnimation.h"
#include "flower/view/FlowerCurls.h"
#include "flower/view/ViewCompanions.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "ui/drag/DragObject.h"
#include "ui/pools/MiniPoolMono.h"
#include "ui/widgets/SceneReferences.h"

REGISTER_COMPONENT(FlowerCurlTriggetUI);
REGISTER_COMPONENT(NeedsGameCombing);

namespace {

constexpr float CLOTHES_WHILE_COMBING = 0.5f;

}  // namespace

void FlowerCurlTriggetUI::OnCreate() {
    Object().Get<Collider>()->onTriggerEnter.Add(this, &FlowerCurlTriggetUI::OnTriggerEnter);
}

void FlowerCurlTriggetUI::SetFlowerCurl(FlowerCurl* flowerCurl) {
    _flowerCurl = flowerCurl;
    Follow();
}

void FlowerCurlTriggetUI::Follow() {
    if (!_flowerCurl) return;
    Object().SetPosition(ExtensionMethods::WorldToUISpace(*CanvasReference::MainCanvas, _flowerCurl->Position(),
                                                          *MainGameCamera::mainCamera));
}

void FlowerCurlTriggetUI::OnTriggerEnter(Collider& other) {
    // Only an object with CampMove counts as the comb, and a combed curl takes no more strokes.
    // Resting inside the area does nothing further: the comb must leave and enter again.
    if (!other.Object().Get<CampMove>() || !_flowerCurl || _flowerCurl->IsCombed()) return;
    // Raised before the health changes, because the last stroke can end the game and close the
    // screen.
    onStroke.Raise();
    _flowerCurl->ChangeHealth(HEALTH_BY_HIT);
}

void NeedsGameCombing::Describe(Fields& fields) {
    BaseNeedsGame::Describe(fields);
    fields.Required("poolCurlTrigger", _poolCurlTrigger);
    fields.Required("comb", _comb);
    fields.Required("counter", _counter);
    fields.Action("QuitButton", &NeedsGameCombing::QuitButton);
}

void NeedsGameCombing::StartGame(Action callback, BaseCooldownObject*) {
    // Without a settled flower or curls, the method returns before storing the callback or opening
    // the screen, so the need is untouched.
    _flowerCurls = TakeSettledFlower() ? Flower().CurrentAnimation()->Curls() : Ref<FlowerCurls>();
    if (!_flowerCurls) return;
    _complete = std::move(callback);
    // Remembered before the player can drag the comb, for QuitGame to restore.
    _combHome = _comb->AnchoredPosition();

    // Areas from the previous game go back to the pool only now. The exchange empties the list at
    // the same time, so none is kept here while the pool may hand it out again.
    _poolCurlTrigger->ReturnList(std::exchange(_flowerCurlTriggetUI, {}));
    OpenScreen();
    Flower().SetAlphaClothes(CLOTHES_WHILE_COMBING);
    _flowerCurls->ActivateBoxCurls(true);
    for (const Ref<FlowerCurl>& curl : _flowerCurls->ListCurls()) {
        const auto area = _flowerCurlTriggetUI.emplace_back(_poolCurlTrigger->Get<FlowerCurlTriggetUI>());
        area->SetFlowerCurl(curl);
        area->Object().SetActive(true);
        // Paired with RemoveAll in QuitGame; a listener left behind would be added a second time
        // in the next game.
        curl->OnСombed.Add(this, &NeedsGameCombing::OnCombedCurl);
        curl->ResetHealth();
    }
    // Written after the loop, when every curl has had its health reset, so no progress from an
    // earlier game is counted.
    UpdateCounter();
}

void NeedsGameCombing::OnCombedCurl() {
    UpdateCounter();
    if (std::ranges::all_of(_flowerCurls->ListCurls(), &FlowerCurl::IsCombed)) CompleteGame();
}

void NeedsGameCombing::UpdateCounter() {
    const auto& curls = _flowerCurls->ListCurls();
    const auto combed = std::ranges::count_if(curls, &FlowerCurl::IsCombed);
    // With three of eight curls combed, the text is built from OutOf(3, 8).
    _counter->SetText(LocalizationManager::Format("Combed_curls", Numbers::OutOf(combed, std::ssize(curls))));
}

void NeedsGameCombing::CompleteGame() {
    // The callback comes first, while the game is still set up; for a combing need it hides the
    // curls and resets the cooldown.
    _complete();
    QuitGame();
}

void NeedsGameCombing::QuitButton() {
    _flowerCurls->ActivateCurls(true);
    QuitGame();
}

void NeedsGameCombing::QuitGame() {
    for (const Ref<FlowerCurl>& curl : _flowerCurls->ListCurls()) curl->OnСombed.RemoveAll(this);
    CloseScreen();
    _flowerCurls->ActivateBoxCurls(false);
    Flower().SetAlphaClothes(1);
    // The drag is reset before the comb is moved, so that the remembered place is what remains.
    _comb->Get<DragObject>()->Reset();
    _comb->SetAnchoredPosition(_combHome);
}
