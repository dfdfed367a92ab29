/*
 * Holds the state of one grid cell and shows it through a cover, a flag, a bomb and a count. The
 * setters for bomb and count prepare what lies beneath, and Uncover brings it into view.
 */
#include "minigames/sapper/SapperCell.h"

#include "platform/widgets/Label.h"

REGISTER_COMPONENT(SapperCellUI);

void SapperCellUI::Describe(Fields& fields) {
    fields.Required("blockCell", blockCell);
    fields.Required("bomb", bomb);
    fields.Required("countBomb", countBomb);
    fields.Required("countColors", countColors);
    fields.Required("setFlag", setFlag);
    fields.Optional("onUncover", onUncover);
    fields.Action("OnClick", &SapperCellUI::OnClick);
}

void SapperCellUI::Reset() {
    cell = {};
    blockCell->SetActive(true);
    for (SceneObject* part : {setFlag.Get(), bomb.Get(), &countBomb->Object()}) part->SetActive(false);
}

void SapperCellUI::SetBomb() {
    cell.isBomb = true;
}

void SapperCellUI::SetCountNearBomb(int count) {
    cell.nearCountBomb = count;
    // The label keeps its old text here, which does no harm since Uncover shows it just for counts
    // above 0.
    if (count == 0) return;
    countBomb->SetText(std::to_string(count));
    countBomb->SetColor(countColors[std::min<std::size_t>(count, countColors.size()) - 1]);
}

void SapperCellUI::ToggleFlag() {
    cell.setFlag = !cell.setFlag;
    setFlag->SetActive(cell.setFlag);
}

void SapperCellUI::Uncover() {
    // Uncovering an open cell again raises no second event.
    if (blockCell->ActiveSelf()) onUncover.Raise();
    blockCell->SetActive(false);
    bomb->SetActive(cell.isBomb);
    countBomb->Object().SetActive(cell.nearCountBomb > 0);
}
