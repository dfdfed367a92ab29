/*
 * Starts from default settings and lays over them what settings.json holds. A missing file leaves
 * the defaults as they are, while one that cannot be used ends in a StartupError that carries its
 * path. The checks go from the outside in, from the kind of file through its size and syntax to
 * the type of the values.
 */
#include "platform/device/UserSettings.h"

#include <fmt/format.h>

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/Json.h"

namespace {

/// Far more than the few names and addresses that a settings file holds.
constexpr std::size_t MOST_BYTES = 1 << 20;

}  // namespace

UserSettings UserSettings::Load(const std::filesystem::path& dataFolder) {
    UserSettings settings;
    settings.cloudFolder = dataFolder / "cloud";
    const std::filesystem::path file = dataFolder / "settings.json";
    std::error_code error;
    // This overload reports through `error` instead of throwing. A status refused for lack of
    // permission is not `not_found`, so it goes on to fail the plain file check below.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return settings;

    const auto malformed = [&](std::string_view reason, StartupError::Cause cause = StartupError::Cause::BadSettings) {
        return StartupError(fmt::format("Cannot use {}: {}. Mend or remove the file.", file.string(), reason), cause,
                            file.string());
    };
    const auto textIn = [&](const Json& object, std::string_view name) {
        const Json& value = object[name];
        if (!value.IsNull() && !value.AsString()) throw malformed(fmt::format("\"{}\" must be a text", name));
        return value.AsString();
    };

    // Only a small plain file is read: a pipe would never end, and a device or a huge file would never fit.
    if (std::filesystem::is_directory(status)) {
        throw malformed("it is a folder, not a file", StartupError::Cause::SettingsFolder);
    }
    if (!std::filesystem::is_regular_file(status)) throw malformed("it is not a plain file");
    const std::optional<std::string> text = ReadWholeFile(file, MOST_BYTES);
    if (!text) throw malformed("it cannot be read");
    if (text->size() > MOST_BYTES) throw malformed("it is larger than any settings file could be");
    std::string reason = "it must hold one JSON object";
    // A failed parse goes on as a default Json, so that one check handles both bad syntax and
    // valid JSON of another kind, such as a list.
    const Json root = Json::Parse(*text, &reason).value_or(Json());
    if (!root.IsObject()) throw malformed(reason);

    // An empty text counts as given: "account": "" replaces the default, whereas an empty
    // cloudFolder leaves its default standing.
    settings.account = textIn(root, "account").value_or(settings.account);
    settings.advertisingGameId = textIn(root, "advertisingGameId").value_or(settings.advertisingGameId);
    if (const auto folder = textIn(root, "cloudFolder"); folder && !folder->empty()) {
        // Joining paths keeps "saves" inside the data folder, but an absolute path such as
        // "/mnt/saves" replaces it altogether.
        settings.cloudFolder = dataFolder / *folder;
    }
    const Json& links = root["links"];
    if (!links.IsNull() && !links.IsObject()) throw malformed("\"links\" must be an object");
    for (const std::string& name : links.Names()) settings.links[name] = textIn(links, name).value_or("");
    return settings;
}
