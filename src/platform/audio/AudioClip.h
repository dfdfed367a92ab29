#pragma once

#include "platform/content/Resources.h"

/// An Ogg file of the content folder. Loading one decodes nothing; that waits until it is played.
class AudioClip : public Asset {
public:
    static constexpr std::string_view EXTENSION = ".ogg";

    explicit AudioClip(std::filesystem::path file);

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};
