/*
 * Serves rewarded videos, analytics, reminders and links on a desktop, using files, the current
 * device and a queue of pending calls. Video requests are posted to the shared queue and take
 * effect only when it runs them, telling each whether to fail. Analytics events are written
 * straight away, while changed reminders wait in memory until the next `Update` stores them.
 * `LocalHost` owns the parts and sets their order: the queue answers first, then the games service
 * flushes its writes.
 */
#include "platform/host/LocalHost.h"

#include <fmt/format.h>

#include <fstream>
#include <utility>

#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/device/UserSettings.h"
#include "platform/host/Links.h"

using namespace std::chrono_literals;

namespace {

// The clock counts whole seconds. A delay of 1500 ms scheduled at 100 s is due at 101500 ms, and
// so is first found due when the clock reads 102 s.
std::chrono::milliseconds Now() {
    return std::chrono::seconds(Clock::UnixTime());
}

// Refuses negative numbers and those above 2^53, up to which a double holds each whole number
// exactly; the limit also keeps the cast in range. A fraction is cut off, so 1500.7 gives 1500.
std::optional<std::chrono::milliseconds> ReadMilliseconds(const Json& value) {
    const std::optional<double> number = value.AsNumber();
    if (!number || *number < 0 || *number > 0x1p53) return std::nullopt;
    return std::chrono::milliseconds(static_cast<std::int64_t>(*number));
}

}  // namespace

void LocalRewardedVideo::Initialize(const std::string& gameId, std::function<void(bool success)> done) {
    _queue.Post(HostCall::InitializeVideo, [this, gameId, done](bool fail) {
        _initialized = !fail && !gameId.empty();
        done(_initialized);
    });
}

void LocalRewardedVideo::Load(const std::string& placement, std::function<void(bool success)> done) {
    _queue.Post(HostCall::LoadVideo, [this, placement, done](bool fail) {
        // Read when the answer is given, not when `Load` is called, so a load requested before the
        // initialisation was answered can still succeed.
        const bool loaded = !fail && _initialized;
        if (loaded) _loaded.insert(placement);
        done(loaded);
    });
}

void LocalRewardedVideo::Show(const std::string& placement, std::function<void(VideoResult)> done) {
    _queue.Post(HostCall::ShowVideo, [this, placement, done](bool fail) {
        // A set `_done` means that a video is playing. The refused caller is answered directly,
        // which leaves the playing video's callback alone.
        if (fail || !_play || _done || !_loaded.contains(placement)) return done(VideoResult::Failed);
        // Both are set before the player starts, because it may call `Finish` before it returns.
        _playing = placement;
        _done = done;
        // A player that breaks must not leave the caller waiting for ever.
        try {
            _play();
        } catch (...) {
            // Does nothing if the player had already finished before it threw, so the caller is
            // not answered twice.
            Finish(VideoResult::Failed);
            throw;
        }
    });
}

void LocalRewardedVideo::SetPlayer(std::function<void()> play) {
    _play = std::move(play);
}

void LocalRewardedVideo::Finish(VideoResult result) {
    // A finish without a video under way is ignored, as is a second one for the same video.
    if (!_done) return;
    // Any other result keeps the load, so the placement can be shown again without loading.
    if (result == VideoResult::Completed) _loaded.erase(_playing);
    // `_done` is emptied before the callback runs, so a `Finish` called from inside it finds
    // nothing left to answer.
    std::exchange(_done, nullptr)(result);
}

void LocalAnalytics::Send(AnalyticsService service, const std::string& name, const Json& parameters) {
    if (!_consent) return;
    const Json event = Json::Object()
                           .Set("time", Clock::UnixTime())
                           .Set("service", service == AnalyticsService::Events ? "events" : "attribution")
                           .Set("name", name)
                           .Set("parameters", parameters);
    const std::string line = event.ToString() + '\n';

    // Set when the size cannot be read, as before the first event. Trimming is then skipped and
    // the stream below creates the file.
    std::error_code missing;
    if (const auto size = std::filesystem::file_size(_file, missing); !missing && size + line.size() > MAX_BYTES) {
        const std::string old = ReadWholeFile(_file).value_or("");
        // Looks for the first line break within the last 131072 bytes, so that the kept part
        // starts with a whole line. With 262000 bytes on file and a line of 200, the sum passes
        // 262144 and the search starts at byte 130928.
        const std::size_t cut = old.find('\n', old.size() - std::min(old.size(), MAX_BYTES / 2));
        // Without a line break there the file is emptied. If it cannot be replaced, the event is
        // dropped rather than added to a full file.
        if (!ReplaceFile(_file, cut == std::string::npos ? "" : old.substr(cut + 1))) return;
    }
    std::ofstream(_file, std::ios::app) << line;
}

LocalNotifications::LocalNotifications(std::filesystem::path file) : _file(std::move(file)) {
    // A missing file counts as an empty list, and text that does not parse as a default `Json`.
    const Json stored = Json::Parse(ReadWholeFile(_file).value_or("[]")).value_or(Json());
    for (const Json& item : stored.Items()) {
        const std::optional<int> id = item["id"].AsInt();
        const auto due = ReadMilliseconds(item["due"]);
        // An entry needs an id and a valid due time; the other fields have fallbacks. Colour and
        // channel are not stored, so they return to their defaults after a restart.
        if (!id || !due) continue;
        const Notification notification{.id = *id,
                                        .title = item["title"].AsString().value_or(""),
                                        .text = item["text"].AsString().value_or(""),
                                        .repeatEvery = ReadMilliseconds(item["repeatEvery"]).value_or(0ms)};
        _entries[*id] = {notification, *due};
    }
}

void LocalNotifications::Schedule(const Notification& notification) {
    // The due time is absolute, so the wait goes on while the game is closed. The file is written
    // by the next `Update`.
    _entries[notification.id] = {notification, Now() + notification.delay};
    _changed = true;
}

void LocalNotifications::Cancel(int id) {
    // Uses `|=` so that cancelling an unknown id does not wipe out an earlier change that is still
    // to be stored.
    _changed |= _entries.erase(id) > 0;
}

void LocalNotifications::ClearShown() {
    Device::Current().ClearNotifications();
}

std::vector<Notification> LocalNotifications::Scheduled() const {
    std::vector<Notification> scheduled;
    // The delay is set on the copy in the list, not on the entry. It is negative for a reminder
    // that is overdue but not yet handled by `Update`.
    for (const auto& [id, entry] : _entries) scheduled.emplace_back(entry.notification).delay = entry.due - Now();
    return scheduled;
}

void LocalNotifications::Update(bool playerIsAway) {
    const std::chrono::milliseconds now = Now();
    for (auto next = _entries.begin(); next != _entries.end();) {
        // The iterator moves on before the entry may be erased, since erasing from a map
        // invalidates only the iterator to that entry.
        const auto current = next++;
        auto& [notification, due] = current->second;
        if (due > now) continue;
        if (playerIsAway) Device::Current().ShowNotification(notification.title, notification.text);
        if (notification.repeatEvery > 0ms) {
            // Counted from now, so missed repeats are not made up for. A reminder due at 100 s and
            // repeating every 60 s, first seen at 250 s, is handled once and is next due at 310 s.
            due = now + notification.repeatEvery;
        } else {
            _entries.erase(current);
        }
        _changed = true;
    }
    // One write covers all changes since the last update, including those by `Schedule` and
    // `Cancel`. An unchanged schedule leaves the disk alone.
    if (std::exchange(_changed, false)) Store();
}

void LocalNotifications::Store() {
    Json list = Json::Array();
    for (const auto& [id, entry] : _entries) {
        list.Add(Json::Object()
                     .Set("id", id)
                     .Set("due", entry.due.count())
                     .Set("repeatEvery", entry.notification.repeatEvery.count())
                     .Set("title", entry.notification.title)
                     .Set("text", entry.notification.text));
    }
    if (!ReplaceFile(_file, list.ToString())) Log::Info("Cannot write {}.", _file.string());
}

namespace {

/// The address under this name, or nothing when it is unset or empty.
const std::string* LinkAddress(std::string_view name) {
    const auto& links = UserSettings::Current().links;
    const auto found = links.find(name);
    return found == links.end() || found->second.empty() ? nullptr : &found->second;
}

// Keeps other kinds of address from reaching the device. The comparison is case-sensitive, so a
// scheme in capitals is refused.
bool IsWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

void Links::Open(std::string_view name) {
    const std::string* url = LinkAddress(name);
    if (!url) return;
    if (IsWebAddress(*url)) return Device::Current().OpenUrl(*url);
    Log::Warning("The link \"{}\" in settings.json is not an http or https address.", name);
}

// Makes the same tests as `Open`, so it is true exactly when `Open` would pass the address on.
bool Links::IsSet(std::string_view name) {
    const std::string* url = LinkAddress(name);
    return url && IsWebAddress(*url);
}

// `queue` is declared first in the struct, so it is built before and destroyed after the games
// service and the videos, which are handed a reference to it.
LocalHost::LocalHost(const std::filesystem::path& dataFolder, const UserSettings& settings)
    : games(queue, settings.cloudFolder, settings.account),
      video(queue),
      analytics(dataFolder / "analytics.jsonl"),
      notifications(dataFolder / "notifications.json") {}

void LocalHost::Answer() {
    queue.Answer();
    games.Flush();
}

void LocalHost::FinishWrites() {
    // Twice, because the end of a write may start one more, with a value that came meanwhile.
    for (int round = 0; round < 2; ++round) {
        // Opens go first, so that a commit started by an open's answer can still be handled in the
        // same round.
        queue.Answer(HostCall::Open);
        queue.Answer(HostCall::Commit);
        games.Flush();
    }
}
