/*
 * Loads a picture by handing a file's whole text to `Svg`, and puts the listed pictures through
 * the same constructor as a content check.
 */
#include "platform/graphics/Sprite.h"

#include <fstream>
#include <sstream>

#include "platform/content/ContentCheck.h"

namespace {

// A file that cannot be opened gives empty text, which the parser in `Svg` then refuses by
// throwing.
std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

void CheckPictures() {
    for (const std::string& path : Resources::List("", Sprite::EXTENSION, true)) {
        const std::string file = path + std::string(Sprite::EXTENSION);
        try {
            for (const auto& [line, message] : Svg(Resources::ReadText(file).value_or("")).Check()) {
                ContentCheck::Report(file, line, message);
            }
        } catch (const std::runtime_error& error) {
            // The constructor throws at its first fault, so such a file gets this one report; a
            // parse error names its own line in the message.
            ContentCheck::Report(file, 1, error.what());
        }
    }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckPictures);

Sprite::Sprite(const std::filesystem::path& file) : Sprite(Svg(ReadFile(file))) {}
