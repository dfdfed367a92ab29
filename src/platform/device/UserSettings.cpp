#include "platform/device/UserSettings.h"

#include <fmt/format.h>

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/Json.h"

UserSettings UserSettings::Load(const std::filesystem::path& dataFolder) {
    UserSettings settings;
    settings.cloudFolder = dataFolder / "cloud";
    const std::filesystem::path file = dataFolder / "settings.json";
    if (!std::filesystem::exists(file)) return settings;

    const auto malformed = [&](std::string_view reason) {
        return StartupError(fmt::format("Cannot use {}: {}. Mend or remove the file.", file.string(), reason),
                            StartupError::Cause::BadSettings, file.string());
    };
    const auto textIn = [&](const Json& object, std::string_view name) {
        const Json& value = object[name];
        if (!value.IsNull() && !value.AsString()) throw malformed(fmt::format("\"{}\" must be a text", name));
        return value.AsString();
    };

    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) throw malformed("it cannot be read");
    std::string error = "it must hold one JSON object";
    const Json root = Json::Parse(*text, &error).value_or(Json());
    if (!root.IsObject()) throw malformed(error);

    settings.account = textIn(root, "account").value_or(settings.account);
    settings.advertisingGameId = textIn(root, "advertisingGameId").value_or(settings.advertisingGameId);
    if (const auto folder = textIn(root, "cloudFolder"); folder && !folder->empty()) {
        settings.cloudFolder = dataFolder / *folder;
    }
    const Json& links = root["links"];
    if (!links.IsNull() && !links.IsObject()) throw malformed("\"links\" must be an object");
    for (const std::string& name : links.Names()) settings.links[name] = textIn(links, name).value_or("");
    return settings;
}
