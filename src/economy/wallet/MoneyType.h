#pragma once

/// The currencies. Their names are part of storage keys and picture paths.
enum class MoneyType {
    Sunlight,
    Gold,
    Candy2018,
    None,
    Clever2019,
    Beetle2019,
    Candy2019,
    Clever2020,
    Crab2020,
    Candy2020,
    HappyNewYear2020,
    Crab2021,
    HappyNewYear2021,
    Crab2022
};
