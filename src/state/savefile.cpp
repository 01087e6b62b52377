// savefile.cpp: writing and reading save files, and restarting the game from its file.
#include "state/savefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "interpreter/engine.h"
#include "loader/game_file.h"
#include "loader/reader.h"
#include "state/changeable.h"
#include "state/undo.h"
#include "text/writer.h"
#include "values/value.h"
#include "world/world.h"

namespace state {

ssize_t (*write_file)(int, const void*, std::size_t) = ::write;

namespace {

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

// Read one field: white space, then a signed decimal number, clamped to 32 bits, and a
// "/" right after it. False when no number can be read here.
bool read_field(std::FILE* file, std::int32_t& field)
{
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(c)) c = std::fgetc(file);
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = std::fgetc(file);
    }
    if (c == EOF || !std::isdigit(c)) return false;
    values::clamped_decimal number;
    while (c != EOF && std::isdigit(c)) {
        number.add(static_cast<char>(c));
        c = std::fgetc(file);
    }
    field = number.value(negative);
    if (c != '/' && c != EOF) std::ungetc(c, file);
    return true;
}

// The suffix that mkstemp puts in place of the six X of a save's temporary name.
constexpr std::size_t temporary_suffix_length = 6;

bool is_temporary_of(const char* entry, const std::string& base)
{
    if (std::strncmp(entry, base.c_str(), base.size()) != 0 || entry[base.size()] != '.')
        return false;
    const char* suffix = entry + base.size() + 1;
    if (std::strlen(suffix) != temporary_suffix_length) return false;
    for (const char* c = suffix; *c != '\0'; c++)
        if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
    return true;
}

// Remove what a save of `name` killed part-way left beside it: files named like its
// temporaries that are regular, ours and private, as mkstemp made them. Nothing else in the
// save directory is touched: a link, a directory or another user's file of that name stays.
void remove_stale_temporaries(const char* name)
{
    const char* slash = std::strrchr(name, '/');
    const std::string folder = slash == nullptr ? "." : slash == name ? "/" : std::string(name, slash);
    const std::string base = slash == nullptr ? name : slash + 1;
    if (base.empty()) return;
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) return;
    while (const dirent* entry = readdir(directory)) {
        if (!is_temporary_of(entry->d_name, base)) continue;
        struct stat status;
        if (fstatat(dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(status.st_mode) || status.st_uid != geteuid() || (status.st_mode & 077) != 0)
            continue;
        unlinkat(dirfd(directory), entry->d_name, 0);
    }
    closedir(directory);
}

}  // namespace

int save_game(const char* name)
{
    // The new file is written under a fresh name beside the target and renamed over it once
    // it is complete on disk: a failed write never destroys the previous save, and a link
    // planted at the target is replaced, not followed. A save killed part-way leaves its
    // temporary behind, so those of this save are removed first.
    remove_stale_temporaries(name);
    std::string temporary = std::string(name) + ".XXXXXX";
    int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return 0;
    bool ok = write_all(descriptor, save_line()) && fsync(descriptor) == 0;
    ok = close(descriptor) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), name) != 0) {
        unlink(temporary.c_str());
        return 0;
    }
    world::builtin(world::TIME) = 0;
    return 1;
}

int restore_game(const char* name)
{
    // Only a regular file can hold a save: a directory would read as an empty save, and a
    // device or a pipe could block the game or never end.
    int descriptor = loader::open_regular_file(name);
    if (descriptor < 0) return 0;
    std::FILE* file = fdopen(descriptor, "r");
    if (file == nullptr) {
        close(descriptor);
        return 0;
    }
    bool reading = true;
    visit_changeable([&](std::int32_t& field, std::int32_t&, field_kind kind) {
        std::int32_t value = 0;
        reading = reading && read_field(file, value);
        // A damaged or foreign file must not move an object or the player outside the
        // object table: such a number is passed over and the cell keeps its value.
        if (reading && acceptable(value, kind)) field = value;
        return reading;
    });
    std::fclose(file);
    return 1;
}

int restart_game()
{
    world::restarting = 1;
    world::reset();
    loader::read_gamefile();
    save_game_state();  // an undo asked for during the introduction finds the loaded values
    world::restarting = 0;
    text::row = 0;
    int result = interpreter::execute("+intro");
    // Until the next command line takes its snapshot, an undo (the end-of-game question
    // asks for one without checks) returns to the game as the introduction left it.
    save_game_state();
    return result;
}

}  // namespace state
