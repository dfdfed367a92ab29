#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A line of a content file, and the chain of `Use` elements that brought it in.
struct ContentLocation {
    std::string_view file;
    int line = 0;
    std::shared_ptr<const ContentLocation> usedAt;

    /// "file:line: message", followed by the places of use.
    std::string Explain(std::string_view message) const;
};

/// Content that cannot be read any further. The message names file and line.
class ContentError : public std::runtime_error {
public:
    ContentError(const ContentLocation& location, std::string_view message)
        : std::runtime_error(location.Explain(message)) {}
};

/// One element of a content file.
struct ContentNode {
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// The root element of "<path>.xml", with its templates, repeats and conditions worked out.
    static ContentNode Load(std::string_view path);
    /// The same for a text; `name` stands for the file in messages.
    static ContentNode Parse(std::string_view xml, std::string_view name);
    /// The root element of "<path>.xml" as it is written. Throws `ContentError` when missing or malformed.
    static const ContentNode& Source(std::string_view path);

    /// Empty when the attribute is absent.
    std::string_view Value(std::string_view attribute) const;
    void SetValue(std::string_view attribute, std::string value);

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<ContentNode> children;
    std::string text;
    ContentLocation location;
};

std::string_view Trim(std::string_view text);
/// The trimmed pieces of `text` between separators, without the empty ones.
std::vector<std::string_view> SplitList(std::string_view text, char separator);
