/*
 * Turns the cause of a failed start into a message for the player. `KeyFor` maps the cause to a
 * text key, and `Text` looks that key up in the language chosen from the data folder and the
 * system's language, then fills in the place the error names.
 */
#include "core/startup/StartupNotice.h"

#include "core/localization/LocalizationManager.h"
#include "platform/device/Device.h"

namespace {

std::optional<std::string> KeyFor(StartupError::Cause cause) {
    using enum StartupError::Cause;
    // There is no `default`, so compilers that check enum switches can point out a new cause that
    // has no text yet.
    switch (cause) {
        case FolderRefused: return "Startup_FolderRefused";
        case NotAFolder: return "Startup_NotAFolder";
        case DiskFull: return "Startup_DiskFull";
        case AlreadyRunning: return "Startup_AlreadyRunning";
        case StoreRefused: return "Startup_StoreRefused";
        case BadSettings: return "Startup_BadSettings";
        case SettingsFolder: return "Startup_SettingsFolder";
        case NoWindow:
        case Other: return "Startup_Failed";
        // Without a display there is nowhere to show a message, so the result is nothing, and
        // `Text` returns before it looks up a language.
        case NoDisplay: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StartupNotice::Text(const StartupError& error, const std::filesystem::path& dataFolder,
                                               std::string_view systemLanguage) {
    const std::optional<std::string> key = KeyFor(error.GetCause());
    if (!key) return std::nullopt;
    const Language language = LocalizationManager::ChoiceIn(dataFolder, systemLanguage);
    const std::string text = LocalizationManager::Get(*key, language);
    // The breaks go in before the place does, whose name may hold the same mark.
    return LocalizationManager::FillIn(LocalizationManager::WithLineBreaks(text), {error.Place()}, language);
}
