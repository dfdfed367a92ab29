/*
 * Turns game events into named parameters and sends each event to two analytics services. The
 * public senders build their lists and end in AddAnalystic, some of them through SendFlag.
 * Purchases and videos arrive by the subscriptions made in OnCreate; the other senders are called
 * directly. Play time and daily ad counts are first reduced to buckets, so that the reports hold a
 * few fixed values.
 */
#include "services/AnalyricsWrapper.h"

#include "core/Record.h"
#include "economy/catalogue/Item.h"
#include "economy/market/MarketController.h"
#include "platform/host/Analytics.h"
#include "services/ads/AdsController.h"

namespace {

using Value = decltype(AnalyricsWrapper::EventData::eventData);

constexpr int OVERFLOW_BUCKET = 666666;

/// The first bound above the value.
Value Bucket(float value, std::initializer_list<float> bounds) {
    // The bounds must be in ascending order. A value equal to a bound goes to the next one: with
    // 60 and 120, 59 gives 60 and 60 gives 120. At or above the last bound, the overflow value is
    // returned.
    const float* bound = std::ranges::upper_bound(bounds, value);
    return bound == bounds.end() ? Value(OVERFLOW_BUCKET) : Value(*bound);
}

template <class Enum>
std::string Name(Enum value) {
    return std::string(EnumName(value));
}

/// An event that only says that something happened.
void SendFlag(const std::string& eventName, std::string key) {
    AnalyricsWrapper::AddAnalystic(eventName, {{std::move(key), "True"}});
}

}  // namespace

REGISTER_COMPONENT(AnalyricsWrapper);

void AnalyricsWrapper::OnCreate() {
    MarketController::buyItemStringId.Add(this, &AnalyricsWrapper::BuyItem);
    AdsController::onShowVideo.Add(this, &AnalyricsWrapper::ShowVideo);
}

void AnalyricsWrapper::AddAnalystic(const std::string& eventName, const std::vector<EventData>& parameters) {
    Json values = Json::Object();
    Json texts = Json::Object();
    for (const EventData& parameter : parameters) {
        // When a name occurs twice, the first value wins and the later one is dropped from both
        // lists.
        if (!values[parameter.eventName].IsNull()) continue;
        const auto add = [&](const auto& value) {
            values.Set(parameter.eventName, value);
            texts.Set(parameter.eventName, Record::ToText(value));
        };
        std::visit(add, parameter.eventData);
    }
    // One service receives the values with their types under a prefixed name, the other receives
    // them as text under the plain name.
    Analytics::Current().Send(AnalyticsService::Events, "New_" + eventName, values);
    Analytics::Current().Send(AnalyticsService::Attribution, eventName, texts);
}

void AnalyricsWrapper::BuyItem(const std::string& typeMoney, const Item* product) {
    // The category becomes part of the event's name, and the kind of money is the key. A null
    // product sends nothing.
    if (product) AddAnalystic("BuyItem_" + Name(product->Category()), {{typeMoney, product->Id()}});
}

void AnalyricsWrapper::ShowVideo(AdsCause cause) {
    SendFlag("ShowVideo", Name(cause));
}

void AnalyricsWrapper::ShowAdsByDay(int count) {
    // Zero is kept apart, since Bucket would count it with 1 to 4 and return 5. A count of 5 gives
    // 10, and 100 or more gives the overflow value.
    const Value bucket = count == 0 ? 0 : Bucket(static_cast<float>(count), {0, 5, 10, 15, 20, 25, 30, 50, 100});
    AddAnalystic("AdsByDay", {{"Ads Count", bucket}});
}

void AnalyricsWrapper::SendSocial(SocialType type) {
    SendFlag("Social", Name(type));
}

void AnalyricsWrapper::SendSecretCode(const std::string& code) {
    SendFlag("SecretCode", code);
}

void AnalyricsWrapper::SendPlayTime(float time) {
    AddAnalystic("GameTime", {{"PlayTime", Bucket(time, {0, 60, 120, 180, 300, 600, 900})}});
}

void AnalyricsWrapper::SendStarCount(int countStar) {
    AddAnalystic("StarCount", {{"StarCount", countStar}});
}

void AnalyricsWrapper::OpenStarWindow() {
    // Shares its event name with SendStarCount; the key tells the two apart.
    SendFlag("StarCount", "OpenStarWindow");
}

void AnalyricsWrapper::SendTutorialInfo(const std::string& nameTutorial, const std::string& tutorialStep,
                                        TutorialStatus status) {
    // For a tutorial named "intro", the services receive "New__Name_intro" and "_Name_intro".
    AddAnalystic("_Name_" + nameTutorial, {{tutorialStep, Name(status)}});
}

void AnalyricsWrapper::SendChooseFlower(const std::string& flower) {
    SendFlag("SendChooseFlower", flower);
}

void AnalyricsWrapper::SendPlayGame(TypeMiniGame game, TypeComplexity complexity, TypeEndGame end) {
    AddAnalystic("SendPlayGame", {{Name(game) + "_" + Name(complexity), Name(end)}});
}

void AnalyricsWrapper::SendPlayGameCheck(TypeMiniGame game, TypeComplexity complexity, TypeEndGame end) {
    // Game and complexity are separate keys with the same result here, whereas SendPlayGame joins
    // them into one key.
    AddAnalystic("SendPlayGameCheck", {{Name(game), Name(end)}, {Name(complexity), Name(end)}});
}

void AnalyricsWrapper::UpdateNewTime() {
    SendFlag("UpdateNewTime", "UpdateCount");
}
