#pragma once

#include <string>
#include <vector>

/// The labels, with the plate that backs a short one, that stand over a button they do not belong to with nothing solid
/// between, or that lie under such a button: a countdown on the next button of a column, a caption printed on buttons
/// that a backdrop merely dims. One line for each.
std::vector<std::string> LabelsOverControls();

/// The short labels on plates of their own, as a countdown's pill or a badge's word, whose plate crosses the screen's
/// edge or comes within reach of a button that it does not stand on: a pill too wide for its column. One line for each.
std::vector<std::string> StrayPlates();

/// The arrows of the shown help notes that point at nothing a player can tap or read close beyond their tips.
std::vector<std::string> StrayCallouts();

/// The wallet's amounts that a shown window's dim spreads over but leaves bright, since it is drawn under them.
std::vector<std::string> UndimmedAmounts();

/// The titles that come close to their ribbon's ends, the ribbons that run into a button, and the ribbons laid over or
/// close under another: one line for each.
std::vector<std::string> CrowdedRibbons();
