#pragma once

#include "platform/content/ContentNode.h"

/// Works out `Use`, `Slot`, `Set`, `Repeat`, conditions and parameters, so that the loaders see plain elements.
class TemplateExpansion {
public:
    /// A `Template` root is expanded with its default parameters. Throws `ContentError`.
    static ContentNode Apply(const ContentNode& root);
    /// Whether some `Use` element has named this file in this run.
    static bool WasUsed(std::string_view path);
};
