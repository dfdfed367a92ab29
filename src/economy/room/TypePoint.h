#pragma once

/// The places in the scene under which room objects are put.
enum class TypePoint {
    None,
    Back,
    Pot,
    Ground,
    WaterPot,
    AdditionalEffect,
    FlowerDecoration,
    WaterPotForward,
    BackgroundLeftRight
};
