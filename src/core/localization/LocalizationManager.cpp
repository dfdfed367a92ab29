/*
 * Merges the text tables into one dictionary, looks texts up in it by key and language, and fills
 * arguments into them. Lookups without a language use the current one, which is read from storage
 * on first need and then cached. FillIn replaces numbered placeholders and counted texts, whose
 * form depends on the language and the number. The content check reads the same tables anew, apart
 * from the dictionary, and reports rows whose translations are missing or do not match the English
 * text.
 */
#include "core/localization/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>
#include <unordered_map>

#include "core/ExtensionMethods.h"
#include "core/Storage.h"
#include "core/localization/Hyphens.h"
#include "core/localization/Plural.h"
#include "core/localization/TableParser.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/EnumNames.h"
#include "platform/content/Resources.h"
#include "platform/device/Log.h"
#include "platform/device/PreferenceStore.h"
#include "platform/device/System.h"
#include "platform/scene/PerRun.h"

namespace {

constexpr std::array TABLE_FILES{"Localization/Localize.tsv", "Localization/LocalizeList2.tsv",
                                 "Localization/SleepyFlower.tsv"};
constexpr const char* LANGUAGE_KEY = "LocalizationManager_CurrentLanguage";

std::vector<TableParser::Row> ReadTable(const char* file) {
    const std::optional<std::string> text = Resources::ReadText(file);
    if (!text) Log::Fault("The text table {} is missing", file);
    return TableParser::Parse(text.value_or(""), '\t');
}

/// All tables in one; of two rows with one key, the earlier table's stays.
struct Dictionary {
    Dictionary() {
        for (const char* file : TABLE_FILES) {
            for (TableParser::Row& row : ReadTable(file)) {
                for (auto& [column, text] : row.cells) {
                    // Done once at load, so that each lookup returns text whose hyphens are
                    // already bound; a column that names no language is left alone.
                    if (const auto language = ParseEnum<Language>(column)) text = Hyphens::Bind(text, *language);
                }
                // Copied first, because the row may have been moved from by the time the fault
                // needs its key.
                const std::string key = row.key;
                if (!rows.emplace(key, std::move(row)).second)
                    Log::Fault("The key {} is already in an earlier table", key);
            }
        }
    }

    std::unordered_map<std::string, TableParser::Row> rows;
};

PerRun<Dictionary> localizationDictionary;
PerRun<Language> currentLanguage;

Language SpokenLanguage(std::string_view code) {
    if (code == "ru") return Language::Russian;
    if (code == "ja") return Language::Japanese;
    if (code == "es") return Language::Spanish;
    if (code == "pt") return Language::Portuguese;
    return Language::English;
}

/// Whether a stored choice names a language that the game speaks.
bool IsSpoken(Language stored) {
    // A number outside the enum, such as 42, has no name, so an unusable stored value is turned
    // down just like an unset one.
    return stored != Language::Non && !EnumName(stored).empty();
}

/// The number of the placeholder that `text` begins with, if it does.
std::optional<std::size_t> LeadingPlaceholder(std::string_view text) {
    // One digit only: {0} to {9} are placeholders, while {10} stays ordinary text.
    const bool found = text.size() >= 3 && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}';
    return found ? std::optional<std::size_t>(text[1] - '0') : std::nullopt;
}

std::set<std::size_t> Placeholders(std::string_view text) {
    // A set, so translations may repeat or reorder placeholders: "{1}: {0}" matches "{0} {1}". A
    // counted text stands for its argument, so a plain {0} in one language may be a plural block
    // in another.
    std::set<std::size_t> numbers;
    for (; !text.empty(); text.remove_prefix(1)) {
        if (const auto number = LeadingPlaceholder(text)) numbers.insert(*number);
        if (Plural::LooksLikeBlock(text)) numbers.insert(static_cast<std::size_t>(text[1] - '0'));
    }
    return numbers;
}

/// The counted texts of a cell by their argument, or a problem with one of them.
std::map<std::size_t, PluralBlock> PluralBlocks(std::string_view text, std::string& problem) {
    std::map<std::size_t, PluralBlock> blocks;
    // Moving on by a single character also finds blocks nested inside the forms of another.
    for (; !text.empty(); text.remove_prefix(1)) {
        if (!Plural::LooksLikeBlock(text)) continue;
        const std::optional<PluralBlock> block = Plural::LeadingBlock(text);
        if (!block) {
            problem = "a counted text that cannot be read";
            return blocks;
        }
        for (const auto& [name, form] : block->forms) {
            if (!Plural::FromName(name) && !name.starts_with('='))
                problem = fmt::format("a counted text with the unknown form \"{}\"", name);
        }
        blocks.emplace(block->argument, *block);
    }
    return blocks;
}

/// A counted text must give every form that its language needs.
void CheckCountedTexts(const char* file, TableParser::Row& row) {
    for (const Language language : EnumValues<Language>()) {
        if (language == Language::Non) continue;
        const std::string name(EnumName(language));
        std::string problem;
        const std::map<std::size_t, PluralBlock> blocks = PluralBlocks(row.cells[name], problem);
        if (!problem.empty())
            ContentCheck::Report(file, row.line, fmt::format("{} has {} in {}", row.key, problem, name));
        for (const auto& [argument, block] : blocks) {
            for (const PluralForm form : Plural::NeededForms(language)) {
                const bool given = std::ranges::any_of(
                    block.forms, [&](const auto& written) { return written.first == Plural::Name(form); });
                if (!given) {
                    // Three braces on each side print one literal brace around the argument, as in
                    // {0}.
                    ContentCheck::Report(file, row.line,
                                         fmt::format("{} lacks the form \"{}\" of {{{}}} in {}", row.key,
                                                     Plural::Name(form), argument, name));
                }
            }
        }
    }
}

void CheckRow(const char* file, TableParser::Row& row) {
    // Indexing adds an empty cell where a column is absent, so that case is reported like an empty
    // text; this is why the row is not const.
    const std::set<std::size_t> placeholders = Placeholders(row.cells["English"]);
    for (const Language language : EnumValues<Language>()) {
        if (language == Language::Non) continue;
        const std::string name(EnumName(language));
        if (row.cells[name].empty()) {
            ContentCheck::Report(file, row.line, fmt::format("{} has no {} text", row.key, name));
        } else if (Placeholders(row.cells[name]) != placeholders) {
            ContentCheck::Report(file, row.line, fmt::format("{} has other placeholders in {}", row.key, name));
        }
    }
    CheckCountedTexts(file, row);
}

void CheckTextTables() {
    std::set<std::string> keys;
    for (const char* file : TABLE_FILES) {
        for (TableParser::Row& row : ReadTable(file)) {
            // The tables are read in the same order as for the dictionary, so the row reported is
            // the one that the dictionary drops.
            if (!keys.insert(row.key).second) ContentCheck::Report(file, row.line, row.key + " is in an earlier table");
            ContentCheck::Define("text key", row.key);
            CheckRow(file, row);
        }
    }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckTextTables);

std::string LocalizationManager::Get(const std::string& key) {
    return Get(key, CurrentLanguage());
}

std::string LocalizationManager::Get(const std::string& key, Language language) {
    if (language == Language::Non) {
        Log::Fault("Language not set!");
        return {};
    }
    const auto row = localizationDictionary->rows.find(key);
    if (row == localizationDictionary->rows.end()) {
        Log::Fault("Localization Dictionary does not contains key: {}", key);
        return {};
    }
    const auto text = row->second.cells.find(EnumName(language));
    if (text == row->second.cells.end()) {
        Log::Fault("Localization Dictionary does not contains language: {}", EnumName(language));
        return {};
    }
    return text->second;
}

std::string LocalizationManager::FillIn(std::string_view text, const std::vector<std::string>& arguments,
                                        Language language) {
    std::string filled;
    while (!text.empty()) {
        const std::optional<std::size_t> number = LeadingPlaceholder(text);
        const std::optional<PluralBlock> block = Plural::LeadingBlock(text);
        // A placeholder without an argument fails both tests and is copied as it stands: "{0} of
        // {1}" with only "3" becomes "3 of {1}".
        if (number && *number < arguments.size()) {
            filled += arguments[*number];
            text.remove_prefix(3);
        } else if (block && block->argument < arguments.size()) {
            const std::string& argument = arguments[block->argument];
            // The arguments are text by now, so the number is read back from it to choose a form;
            // an argument that is not a number takes the form meant for text.
            const std::optional<long long> count = Numbers::Read(argument);
            const std::string_view form = count ? block->FormFor(language, *count) : block->FormForText();
            // `#` is the number; the pieces around it are filled in on their own, so an argument is never read.
            for (std::size_t start = 0;;) {
                // For the form "# days" and the argument "5", the pieces are "", "5" and " days".
                // After the last mark, `mark` is npos and the length reaches past the end, which
                // substr cuts down to what is left.
                const std::size_t mark = form.find('#', start);
                filled += FillIn(form.substr(start, mark - start), arguments, language);
                if (mark == std::string_view::npos) break;
                filled += argument;
                start = mark + 1;
            }
            text.remove_prefix(block->length);
        } else {
            // Copying byte by byte keeps multi-byte characters whole, since no byte of theirs can
            // equal a brace.
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

std::string LocalizationManager::WithLineBreaks(std::string_view text) {
    return ExtensionMethods::Replace(text, "/n", "\n");
}

Language LocalizationManager::CurrentLanguage() {
    if (*currentLanguage == Language::Non) {
        const auto stored = static_cast<Language>(Storage::Get<int>(LANGUAGE_KEY));
        if (!IsSpoken(stored)) {
            // This stores the choice and raises onLanguageChenged, so the first query of a run can
            // itself notify listeners; a valid stored choice is only cached.
            SetCurrentLanguage(SpokenLanguage(System::Language()));
        } else {
            *currentLanguage = stored;
        }
    }
    return *currentLanguage;
}

Language LocalizationManager::ChoiceIn(const std::filesystem::path& dataFolder, std::string_view systemLanguage) {
    int stored = 0;
    if (const std::optional<std::string> text = PreferenceStore::Peek(dataFolder, LANGUAGE_KEY)) {
        // A text that is no number, or too large a one, leaves `stored` at 0, which is Non, and
        // the system's language decides.
        std::from_chars(text->data(), text->data() + text->size(), stored);
    }
    const auto language = static_cast<Language>(stored);
    return IsSpoken(language) ? language : SpokenLanguage(systemLanguage);
}

void LocalizationManager::SetCurrentLanguage(Language language) {
    *currentLanguage = language;
    Storage::Set(LANGUAGE_KEY, static_cast<int>(language), true, false);
    // The new language is already in place when the event is raised, because listeners such as
    // ChangeText look their texts up again at once.
    onLanguageChenged.Raise();
}
