// savefile.cpp: writing and reading save files, and restarting the game from its file.
#include "state/savefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "interpreter/engine.h"
#include "loader/game_file.h"
#include "loader/reader.h"
#include "state/changeable.h"
#include "state/undo.h"
#include "text/writer.h"
#include "world/folders.h"
#include "world/world.h"

namespace state {

ssize_t (*write_file)(int, const void*, std::size_t) = ::write;

namespace {

/* Set by choose_save_folder. */
std::string save_folder = "/tmp/";            // the folder of this run's save files, ending in "/"
bool players_folder = false;                  // save_folder is the player's own, made when missing

// A restored value is taken over unless it would put an object or the player outside the
// object table: a parent must be 0 (nowhere) or an object number, the player an object.
bool acceptable(std::int32_t value, field_kind kind)
{
    switch (kind) {
    case field_kind::parent: return value == 0 || world::valid_object(value);
    case field_kind::player: return world::valid_object(value);
    case field_kind::plain: break;
    }
    return true;
}

std::string save_line()
{
    std::string line;
    visit_changeable([&line](std::int32_t& field, std::int32_t&, field_kind) {
        line += std::to_string(field);
        line += '/';
        return true;
    });
    line += '\n';
    return line;
}

bool write_all(int descriptor, const std::string& data)
{
    std::size_t written = 0;
    while (written < data.size()) {
        ssize_t count = write_file(descriptor, data.data() + written, data.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// The largest save file of this game: every number as long as a 32-bit number can be, with its
// "/", and the line feed. A longer file is no save of this game and is not read further.
std::size_t longest_save(std::size_t fields)
{
    constexpr std::size_t longest_field = 12;  // "-2147483648/"
    return fields * longest_field + 2;
}

std::size_t field_count()
{
    std::size_t fields = 0;
    visit_changeable([&fields](std::int32_t&, std::int32_t&, field_kind) {
        fields++;
        return true;
    });
    return fields;
}

// Read the whole of the open file `descriptor`, at most `limit` + 1 bytes. False on a read error.
bool read_whole(int descriptor, std::size_t limit, std::string& text)
{
    char block[4096];
    while (text.size() <= limit) {
        ssize_t count = read(descriptor, block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        text.append(block, static_cast<std::size_t>(count));
    }
    return true;
}

// The numbers of a save line: each a signed decimal number of 32 bits followed by "/", then
// nothing but white space. False for anything else.
bool parse_save_line(const std::string& text, std::vector<std::int32_t>& numbers)
{
    std::size_t at = 0;
    while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '-')) {
        // from_chars takes an optional "-" and digits, and refuses a number beyond 32 bits.
        std::int32_t number = 0;
        const char* const end = text.data() + text.size();
        const auto [after, error] = std::from_chars(text.data() + at, end, number);
        if (error != std::errc{} || after == end || *after != '/') return false;
        numbers.push_back(number);
        at = static_cast<std::size_t>(after - text.data()) + 1;
    }
    for (; at < text.size(); at++)
        if (!std::isspace(static_cast<unsigned char>(text[at]))) return false;
    return true;
}

// The suffix that mkstemp puts in place of the six X of a save's temporary name.
constexpr std::size_t temporary_suffix_length = 6;

// A save's temporary stands beside it, hidden, named after it with narv's own marker:
// ".NAME.narv-save-" and six letters or digits. No player or other program picks such a name.
std::string temporary_prefix(const std::string& base)
{
    return "." + base + ".narv-save-";
}

bool is_temporary_of(const char* entry, const std::string& prefix)
{
    if (std::strncmp(entry, prefix.c_str(), prefix.size()) != 0) return false;
    const char* suffix = entry + prefix.size();
    if (std::strlen(suffix) != temporary_suffix_length) return false;
    for (const char* c = suffix; *c != '\0'; c++)
        if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
    return true;
}

// The save file's folder and its name in it.
void split_name(const char* name, std::string& folder, std::string& base)
{
    const char* slash = std::strrchr(name, '/');
    folder = slash == nullptr ? "." : slash == name ? "/" : std::string(name, slash);
    base = slash == nullptr ? name : slash + 1;
}

// Remove the temporary `entry` of `directory` when it was abandoned: a save holds a lock on
// its temporary while it writes it, so one that can be locked belongs to no save in progress.
// Only a regular file that is ours and private, as mkstemp makes them, is touched.
void remove_if_abandoned(DIR* directory, const char* entry)
{
    struct stat named;
    if (fstatat(dirfd(directory), entry, &named, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISREG(named.st_mode) || named.st_uid != geteuid() || (named.st_mode & 077) != 0) return;
    int descriptor = openat(dirfd(directory), entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat opened;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 && fstat(descriptor, &opened) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
        unlinkat(dirfd(directory), entry, 0);
    close(descriptor);
}

// Remove what saves of this name killed part-way left beside it. Nothing else in the folder
// is touched.
void remove_stale_temporaries(const std::string& folder, const std::string& prefix)
{
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) return;
    while (const dirent* entry = readdir(directory))
        if (is_temporary_of(entry->d_name, prefix)) remove_if_abandoned(directory, entry->d_name);
    closedir(directory);
}

// Make a fresh temporary from `pattern` and lock it for the save; -1 when none can be made.
// A temporary removed as abandoned between its making and its lock is made afresh.
int locked_temporary(std::string& pattern)
{
    constexpr int attempts = 3;
    const std::string original = pattern;
    for (int attempt = 0; attempt < attempts; attempt++) {
        pattern = original;
        int descriptor = mkstemp(pattern.data());
        if (descriptor < 0) return -1;
        struct stat status;
        if (flock(descriptor, LOCK_EX) == 0 && fstat(descriptor, &status) == 0 && status.st_nlink > 0)
            return descriptor;
        close(descriptor);
    }
    return -1;
}

// write_all with a file-size limit (ulimit -f) making the write fail, as a full disk does,
// instead of ending the program with SIGXFSZ.
bool write_within_limit(int descriptor, const std::string& data)
{
    struct sigaction ignore = {}, before = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &before);
    const bool written = write_all(descriptor, data);
    sigaction(SIGXFSZ, &before, nullptr);
    return written;
}

}  // namespace

void choose_save_folder(const char* configured, const char* game_file)
{
    players_folder = false;
    if (configured[0] != '\0') {
        save_folder = configured;
        return;
    }
    const std::string data = world::player_folder(world::folder_kind::data);
    if (data.empty()) {
        save_folder = "/tmp/";
        return;
    }
    players_folder = true;
    save_folder = data + "/narv/saves/" + world::game_name(game_file) + "/";
}

bool save_file_in_folder(const char* chosen, std::string& name)
{
    name = save_folder + chosen;
    return std::strchr(chosen, '/') == nullptr && std::strcmp(chosen, ".") != 0 &&
           std::strcmp(chosen, "..") != 0 && chosen[0] != '\0';
}

bool make_save_folder()
{
    return !players_folder || world::make_folders(save_folder);
}

int save_game(const char* name)
{
    // The new file is written under a fresh name beside the target and renamed over it once
    // it is complete on disk: a failed write never destroys the previous save, and a link
    // planted at the target is replaced, not followed. The temporary is locked until it has
    // its name, and a save killed part-way leaves it unlocked, so those are removed first.
    std::string folder, base;
    split_name(name, folder, base);
    if (base.empty()) return 0;
    const std::string prefix = temporary_prefix(base);
    remove_stale_temporaries(folder, prefix);
    std::string temporary = folder + "/" + prefix + "XXXXXX";
    int descriptor = locked_temporary(temporary);
    if (descriptor < 0) return 0;
    bool ok = write_within_limit(descriptor, save_line()) && fsync(descriptor) == 0 &&
              std::rename(temporary.c_str(), name) == 0;
    if (!ok) unlink(temporary.c_str());
    ok = close(descriptor) == 0 && ok;
    if (!ok) return 0;
    world::builtin(world::TIME) = 0;
    return 1;
}

restore_result restore_game(const char* name)
{
    // Only a regular file can hold a save: a directory would read as an empty save, and a
    // device or a pipe could block the game or never end.
    int descriptor = loader::open_regular_file(name);
    if (descriptor < 0) return restore_result::missing;
    const std::size_t fields = field_count();
    std::string text;
    const bool read_all = read_whole(descriptor, longest_save(fields), text);
    close(descriptor);
    if (!read_all) return restore_result::missing;

    // Everything is read and checked before anything changes: a file that does not fit the
    // game is refused whole, and the game goes on as it was.
    std::vector<std::int32_t> numbers;
    if (text.size() > longest_save(fields) || !parse_save_line(text, numbers) || numbers.size() != fields)
        return restore_result::unfit;
    std::size_t next = 0;
    bool fits = true;
    visit_changeable([&](std::int32_t&, std::int32_t&, field_kind kind) {
        fits = acceptable(numbers[next++], kind);
        return fits;
    });
    if (!fits) return restore_result::unfit;
    next = 0;
    visit_changeable([&](std::int32_t& field, std::int32_t&, field_kind) {
        field = numbers[next++];
        return true;
    });
    return restore_result::restored;
}

int restart_game()
{
    world::restarting = 1;
    world::reset();
    loader::read_gamefile();
    save_game_state();  // an undo asked for during the introduction finds the loaded values
    world::restarting = 0;
    text::row = 0;
    int result = interpreter::execute(interpreter::hook::intro);
    // Until the next command line takes its snapshot, an undo (the end-of-game question
    // asks for one without checks) returns to the game as the introduction left it.
    save_game_state();
    return result;
}

}  // namespace state
