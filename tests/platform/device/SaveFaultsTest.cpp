#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "platform/device/PreferenceStore.h"
#include "tests/support/GameTest.h"

// Harms a saved garden in every way that a disk, a player or another program can: bytes damaged at any offset of the
// store, its log or its copy, files cut short, missing or replaced by another garden's, odd things in the store's
// place, and kills in the middle of saving. After each, the game opens the folder and saves, and no garden that a file
// still held may be gone. VERDALUNE_SAVE_FAULTS sets how many cases to try.

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

/// A garden as one file holds it, when the file reads whole.
struct Held {
    std::string stamp;
    std::int64_t generation = 0;
    Values values;
};

std::optional<Held> ReadWhole(const fs::path& file) {
    try {
        Database database(file, Database::Access::Read);
        if (database.Run("PRAGMA integrity_check(1)").at(0).at(0) != "ok") return std::nullopt;
        Held held;
        for (const auto& row : database.Run("SELECT key, value FROM preferences")) held.values[row[0]] = row[1];
        const auto garden = database.Run("SELECT stamp, generation FROM garden");
        if (garden.empty() || held.values.empty()) return std::nullopt;
        held.stamp = garden[0][0];
        held.generation = std::stoll(garden[0][1]);
        return held;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Every garden that a file in the folder holds whole, the store read with its log.
std::vector<Held> GardensIn(const fs::path& folder) {
    std::vector<Held> gardens;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with(".new")) {
            continue;
        }
        if (std::optional<Held> held = ReadWhole(entry.path())) gardens.push_back(std::move(*held));
    }
    return gardens;
}

/// Plays a garden into `folder` in a process of its own, which ends without closing the store, as a killed game
/// does: the last frames stay in the log, and the copy is a few frames behind.
Values PlantInterrupted(const fs::path& folder, int seed) {
    std::mt19937 random(seed);
    Values garden;
    for (int key = 0; key < 120; ++key) {
        garden[fmt::format("key{}", key)] = std::string(random() % 7 == 0 ? 3000 : 1 + random() % 60, 'a' + key % 26);
    }
    Values later = garden;
    for (int key = 0; key < 30; ++key) later[fmt::format("key{}", key * 3)] = fmt::format("later {}", key);
    const pid_t child = fork();
    if (child == 0) {
        PreferenceStore store(folder);
        for (const auto& [key, value] : garden) store.Set(key, value);
        store.Secure();
        for (const auto& [key, value] : later) {
            store.Set(key, value);
            store.Save();
            store.EndFrame(0);
        }
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return later;
}

void Flip(const fs::path& file, std::mt19937& random) {
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes || bytes->empty()) return;
    const std::size_t at = random() % bytes->size();
    for (std::size_t byte = at; byte < std::min(bytes->size(), at + 1 + random() % 16); ++byte) {
        (*bytes)[byte] = static_cast<char>((*bytes)[byte] ^ (1 + random() % 255));
    }
    ReplaceFile(file, *bytes);
}

void Truncate(const fs::path& file, std::mt19937& random) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error && size > 0) fs::resize_file(file, random() % size);
}

void Remove(const fs::path& file) {
    for (const char* part : {"", "-wal", "-shm"}) fs::remove(file.string() + part);
}

/// Saves frame after frame until it is killed, at a moment the seed chooses.
void KillWhileSaving(const fs::path& folder, std::mt19937& random) {
    const pid_t child = fork();
    if (child == 0) {
        PreferenceStore store(folder);
        for (int frame = 1;; ++frame) {
            for (const char* key : {"price", "item"}) store.Set(key, std::to_string(frame) + std::string(5000, ' '));
            store.Save();
            frame % 4 == 0 ? void(store.Secure()) : store.EndFrame(0);
        }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

class SaveFaultsTest : public GameTest {};

TEST_F(SaveFaultsTest, NoHarmToTheFilesLosesAGardenThatAFileStillHeld) {
    const TempFolder other;
    PlantInterrupted(other.Path(), 99);
    const fs::path folder = DataFolder() / "garden";
    const fs::path store = folder / "preferences.db";
    const fs::path copy = folder / "preferences.backup.db";
    const auto putOther = [&](const std::string& from, const fs::path& to) {
        fs::copy_file(other / from, to, fs::copy_options::overwrite_existing);
    };
    using Fault = std::function<void(std::mt19937&)>;
    const std::vector<std::pair<const char*, Fault>> faults = {
        {"bytes of the store", [&](std::mt19937& random) { Flip(store, random); }},
        {"bytes of the log", [&](std::mt19937& random) { Flip(store.string() + "-wal", random); }},
        {"bytes of the copy", [&](std::mt19937& random) { Flip(copy, random); }},
        {"the store cut short", [&](std::mt19937& random) { Truncate(store, random); }},
        {"the log cut short", [&](std::mt19937& random) { Truncate(store.string() + "-wal", random); }},
        {"the copy cut short", [&](std::mt19937& random) { Truncate(copy, random); }},
        {"the store deleted", [&](std::mt19937&) { Remove(store); }},
        {"the copy deleted", [&](std::mt19937&) { fs::remove(copy); }},
        {"the log deleted", [&](std::mt19937&) { fs::remove(store.string() + "-wal"); }},
        {"another garden's store",
         [&](std::mt19937&) {
             Remove(store);
             putOther("preferences.db", store);
             putOther("preferences.db-wal", store.string() + "-wal");
         }},
        {"another garden's log", [&](std::mt19937&) { putOther("preferences.db-wal", store.string() + "-wal"); }},
        {"another garden's copy", [&](std::mt19937&) { putOther("preferences.backup.db", copy); }},
        {"a link to nothing", [&](std::mt19937&) { Remove(store), fs::create_symlink(folder / "gone", store); }},
        {"a folder", [&](std::mt19937&) { Remove(store), fs::create_directory(store); }},
        {"a link to a device", [&](std::mt19937&) { Remove(store), fs::create_symlink("/dev/null", store); }},
        {"a kill while saving", [&](std::mt19937& random) { KillWhileSaving(folder, random); }},
    };

    const int cases = FromEnvironment("VERDALUNE_SAVE_FAULTS", 3 * static_cast<int>(faults.size()));
    int whole = 0;
    int lost = 0;
    for (int number = 0; number < cases; ++number) {
        const auto& [harm, fault] = faults[number % faults.size()];
        SCOPED_TRACE(fmt::format("case {}: {}", number, harm));
        fs::remove_all(folder);
        fs::create_directories(folder);
        const Values planted = PlantInterrupted(folder, number);
        std::mt19937 random(number);
        fault(random);
        const std::vector<Held> before = GardensIn(folder);

        std::optional<Values> played;
        try {
            PreferenceStore game(folder);
            played.emplace();
            for (const auto& [key, value] : planted) {
                if (const std::optional<std::string> found = game.Get(key)) (*played)[key] = *found;
            }
            if (const std::optional<std::string> price = game.Get("price")) {
                ASSERT_EQ(price, game.Get("item")) << "a frame was saved in part";
            }
            game.Secure();
        } catch (const StartupError& error) {
            ADD_FAILURE() << "refused: " << error.what();
        }
        whole += played == planted;

        const std::vector<Held> after = GardensIn(folder);
        for (const Held& held : before) {
            const bool kept = std::ranges::any_of(after, [&](const Held& now) {
                return now.stamp == held.stamp && (now.generation > held.generation || now.values == held.values);
            });
            lost += !kept;
            EXPECT_TRUE(kept) << "a garden of generation " << held.generation << " is gone";
        }
    }
    std::printf("Save faults: %d cases, %d left the garden whole, %d lost a garden that a file held\n", cases, whole,
                lost);
    TakeMessages();
}

}  // namespace
