#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Numbers in saved records, the same whatever the device's number format.
class StoredNumber {
public:
    /// The shortest text that reads back as the same value, with "." and no exponent: "60", "0.25".
    static std::string Write(float value);
    /// Takes "." or ",", a sign and surrounding white space. Infinities and NaN are not numbers.
    static std::optional<float> ReadFloat(std::string_view text);
    /// Takes a sign and surrounding white space; nothing for a value beyond 32 bits.
    static std::optional<int> ReadInt(std::string_view text);
};
