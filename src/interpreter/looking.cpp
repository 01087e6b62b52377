// looking.cpp: display, the light test and movement, shaped by functions of agreed names.
#include "interpreter/looking.h"

#include "interpreter/engine.h"
#include "text/writer.h"
#include "world/containment.h"
#include "world/fields.h"
#include "world/settings.h"
#include "world/world.h"

namespace interpreter {

namespace {

void forget_visit()
{
    if (world::object_type* location = world::object_at(world::player_location()))
        location->attributes &= ~world::VISITED;
}

}  // namespace

void display()
{
    // A player placed nowhere valid has no surroundings to describe.
    if (!world::valid_object(world::player_location())) return;
    if (!world::check_light(world::player_location())) {
        execute(hook::dark_description);
        return;
    }
    if (execute(hook::before_look) == 1) return;
    execute(hook::title);
    if (world::builtin(world::DISPLAY_MODE) != 0) forget_visit();
    execute_for(record_function::look, world::player_location());
    if (world::object_type* location = world::object_at(world::player_location()))
        location->attributes |= world::VISITED;

    for (std::int32_t number = 1; number <= world::objects; number++) {
        world::object_type* record = world::object[number];
        if (record->element[world::parent_element] != world::player_location() ||
            record->element[world::mass_element] > world::heavy_mass || (record->attributes & world::LOCATION))
            continue;
        if (world::settings.spaced) text::newline();
        // The description text is copied first: running it as a function reuses the buffers.
        char described[world::described_capacity + 1];
        world::copy_field(described, record->described);
        if (execute(described) == 1) continue;
        text::write_text(described);
        text::write_text("^");
    }
    execute(hook::after_look);
}

void describe_anew()
{
    forget_visit();
    display();
}

void move_player()
{
    if (execute_for(record_function::movement, world::player_location()) == 1 || execute(hook::movement) == 1) {
        world::builtin(world::TIME) = 0;
        return;
    }
    world::object_type* player = world::object_at(world::player);
    // An exit that holds no valid object number leads nowhere.
    if (world::destination != 0 && player != nullptr && world::valid_object(world::destination)) {
        player->element[world::parent_element] = world::destination;
        display();
        return;
    }
    world::builtin(world::TIME) = 0;
    text::write_text("You can't go that way.^");
}

}  // namespace interpreter
