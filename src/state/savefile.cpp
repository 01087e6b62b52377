// savefile.cpp: writing and reading save files, and restarting the game from its file.
#include "state/savefile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "interpreter/engine.h"
#include "loader/reader.h"
#include "state/undo.h"
#include "text/writer.h"
#include "world/world.h"

namespace state {

namespace {

// Every changeable cell in save file order: the variables, then the elements and the
// attributes of each object without nosave, then the player and the fourth noun cell.
template <typename Visit>
void visit_fields(Visit visit)
{
    for (world::variable_type* record = world::variable_table; record; record = record->next)
        if (!visit(record->value)) return;
    for (int number = 1; number <= world::objects; number++) {
        world::object_type* record = world::object[number];
        if (record->nosave) continue;
        for (std::int32_t& element : record->element)
            if (!visit(element)) return;
        if (!visit(record->attributes)) return;
    }
    if (!visit(world::player)) return;
    visit(world::noun[3]);
}

std::string save_line()
{
    std::string line;
    visit_fields([&line](std::int32_t& field) {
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
        ssize_t count = write(descriptor, data.data() + written, data.size() - written);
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
    std::int64_t value = 0;
    while (c != EOF && std::isdigit(c)) {
        if (value < 2147483648LL) value = value * 10 + (c - '0');
        c = std::fgetc(file);
    }
    if (negative) value = -value;
    if (value > 2147483647LL) value = 2147483647LL;
    if (value < -2147483648LL) value = -2147483648LL;
    field = static_cast<std::int32_t>(value);
    if (c != '/' && c != EOF) std::ungetc(c, file);
    return true;
}

}  // namespace

int save_game(const char* name)
{
    // The new file is written under a fresh name beside the target and renamed over it once
    // it is complete on disk: a failed write never destroys the previous save, and a link
    // planted at the target is replaced, not followed.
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
    std::FILE* file = std::fopen(name, "r");
    if (file == nullptr) return 0;
    const std::int32_t previous_player = world::player;
    bool reading = true;
    visit_fields([&](std::int32_t& field) {
        reading = reading && read_field(file, field);
        return reading;
    });
    std::fclose(file);
    // A damaged file must not leave the game without a player: a player number that names
    // no object is not taken over. Other out-of-range numbers are harmless, since every
    // use of an object number checks it against the object table.
    if (!world::valid_object(world::player)) world::player = previous_player;
    return 1;
}

int restart_game()
{
    world::restarting = 1;
    for (int number = 1; number <= world::objects; number++) {
        world::object_type* record = world::object[number];
        for (world::name_type* name = record->names; name;) {
            world::name_type* next = name->next;
            delete name;
            name = next;
        }
        delete record;
        world::object[number] = nullptr;
    }
    for (world::variable_type* record = world::variable_table; record;) {
        world::variable_type* next = record->next;
        delete record;
        record = next;
    }
    world::variable_table = nullptr;
    loader::read_gamefile();
    save_game_state();  // the backups of the new records start as their loaded values
    world::restarting = 0;
    text::row = 0;
    return interpreter::execute("+intro");
}

}  // namespace state
