/*
 * Opens a save store and, when the file is refused as damaged, renames it and its journals to a
 * timestamped name beside it, then opens an empty store in its place. Hard links to the journals
 * are made before the first open, so their contents outlive whatever closing the refused
 * connection removes. From there the links are either dropped, on success or another failure, or
 * renamed to follow the database file. The second open comes only after the moves, when the path
 * is free.
 */
#include "Engine/Storage/SaveStoreRecovery.h"

#include <fmt/format.h>

#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// The journal files SQLite keeps beside a database in write-ahead mode.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.string() + std::string(suffix));
}

// Looks at the entry itself, so a dangling symlink counts as taken, and so does an entry whose
// status cannot be read.
bool Taken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

void Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        throw IOException(fmt::format("Save store '{}' is damaged and cannot be moved aside to '{}': {}",
                                      from.string(), to.string(), error.message()));
    }
}

}  // namespace

std::filesystem::path DamagedStoreFileName(const std::filesystem::path& path, int64_t unixMilliseconds) {
    int64_t seconds = unixMilliseconds / 1000;
    // Division truncates toward zero, so times before 1970 are lowered to the second they fall in:
    // -1 ms gives 0, then -1, which is 23:59:59.
    if (unixMilliseconds % 1000 < 0) --seconds;
    const auto time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    // A time that cannot be converted still yields a usable name, ending in
    // ".damaged-19000100-000000".
    if (gmtime_r(&time, &utc) == nullptr) utc = std::tm{};
    return WithSuffix(path, fmt::format(".damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1,
                                        utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec));
}

std::optional<SetAsideStoreFile> OpenOrSetAside(KeyValueStore& store, const std::filesystem::path& path,
                                                int64_t unixMilliseconds) {
    // SQLite removes journal files it cannot use when the refused connection closes; a second
    // link keeps each one as it was, to go aside with the file.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> kept;  // journal, its link
    for (const char* suffix : kJournalSuffixes) {
        const auto journal = WithSuffix(path, suffix);
        if (!Taken(journal)) continue;
        const auto link = WithSuffix(journal, ".keep");
        std::error_code error;
        // A link left by an interrupted run would make create_hard_link fail.
        std::filesystem::remove(link, error);
        std::filesystem::create_hard_link(journal, link, error);
        if (!error) kept.emplace_back(journal, link);
    }
    const auto dropLinks = [&] {
        std::error_code ignored;
        for (const auto& [journal, link] : kept) std::filesystem::remove(link, ignored);
    };

    std::string reason;
    try {
        store.Open(path);
        dropLinks();
        return std::nullopt;
    } catch (const SaveStoreDamagedException& damaged) {
        reason = damaged.Message();
    } catch (...) {
        dropLinks();
        throw;
    }

    const std::filesystem::path base = DamagedStoreFileName(path, unixMilliseconds);
    std::filesystem::path target = base;
    // Each candidate is built from base, so suffixes do not pile up: "-2", then "-3".
    for (int n = 2; Taken(target); ++n) target = WithSuffix(base, "-" + std::to_string(n));

    try {
        Move(path, target);
        for (const auto& [journal, link] : kept) {
            std::error_code ignored;
            // The link still holds the contents; a journal left here would sit beside the new
            // database.
            std::filesystem::remove(journal, ignored);
            // The journal's own suffix is what follows the path: "save.db-wal" gives "-wal".
            Move(link, WithSuffix(target, journal.string().substr(path.string().size())));
        }
    } catch (...) {
        dropLinks();
        throw;
    }
    store.Open(path);
    return SetAsideStoreFile{target, std::move(reason)};
}

}  // namespace Engine
