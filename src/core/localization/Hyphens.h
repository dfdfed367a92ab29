#pragma once

#include <string>
#include <string_view>

enum class Language;

/// Where a language forbids a line to break at the hyphen inside a word, the hyphen becomes a no-break one (U+2011),
/// which the line breaker keeps whole. Portuguese and Spanish would repeat the hyphen on the next line, so they keep
/// every such word whole; Russian never parts a particle or a short part from its word («что-нибудь», «кое-как»,
/// «по-своему», «из-за»), but may break a compound such as «мини-игры». English breaks after any hyphen.
namespace Hyphens {

std::string Bind(std::string_view text, Language language);

}  // namespace Hyphens
