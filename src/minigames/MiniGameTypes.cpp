#include "minigames/MiniGameTypes.h"

#include "platform/content/Fields.h"

void ReadField(const FieldValue& source, TypeMiniGame& game) {
    // Only members from zero up are known by name.
    game = TypeMiniGame::All;
    if (source.Text() != "All") ReadField<TypeMiniGame>(source, game);
}
