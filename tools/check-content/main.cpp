#include <fmt/format.h>

#include "platform/content/ContentCheck.h"
#include "platform/content/Resources.h"

/// Checks the game's content, or the content folder given as the only argument.
int main(int argc, char** argv) {
    if (argc > 1) Resources::SetFolders({argv[1]});
    const std::vector<std::string> problems = ContentCheck::Problems("Lobby");
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    fmt::print("The content has {} problem(s).\n", problems.size());
    return problems.empty() ? 0 : 1;
}
