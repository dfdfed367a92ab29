#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "platform/device/SimulatedDevice.h"

/// Launches the game, answers every line of `input` and quits. Answers whether the game was saved at the end.
bool Drive(const SimulatedDevice::Options& options, const std::filesystem::path& dataFolder, std::istream& input,
           std::ostream& output);
