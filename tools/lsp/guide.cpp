// guide.cpp: the guide's one-line summaries of the language's words, stated once here.
#include "lsp/guide.h"

#include <utility>

namespace lsp {

namespace {

// Maps each fixed word of the game language to one line of help text and looks words up in that
// table. The table is constant data built at compile time, so there is no state to set up and no
// order of calls to keep. A lookup walks the rows from the top and hands back the text of the
// first row whose key equals the word. A key holds the word just as it is written in a game, with
// a leading `*` or `$` where it has one. A word with two uses, such as `has` or `player`, has both
// explained in its single row.
constexpr std::pair<std::string_view, std::string_view> lines[] = {
    // Declarations.
    {"object", "`object` LABEL NAME ...: declares an object; the names are the words the player may use."},
    {"location", "`location` LABEL NAME ...: declares a location (a record with the attribute LOCATION)."},
    {"variable", "`variable` NAME [VALUE]: a global integer variable (1 for `true`, else 0 without a number)."},
    {"constant", "`constant` NAME VALUE: a named integer; it also names an element in property lines."},
    {"synonym", "`synonym` ALIAS WORD: a word the player may type in place of another."},
    {"filter", "`filter` WORD: a word dropped from the player's commands."},
    {"grammar", "`grammar` WORD ... >ACTION: one shape of player command, ending with its action."},
    {"parameter", "`parameter` ...: accepted and ignored."},
    {"prefix", "`prefix` ...: accepted and ignored."},
    // Properties.
    {"has", "`has` ATTRIBUTE ...: sets attributes (in a condition: the left object has the attribute)."},
    {"static", "`static`: the record is left out of undo and saved games."},
    {"player", "`player`: this object is the player (as a value: the player object)."},
    {"short", "`short` ARTICLE NAME: the article and short name used in sentences; `name` for a proper name."},
    {"long", "`long` TEXT: what a room description writes for the object."},
    // Commands.
    {"write", "`write` ITEM ...: writes the items one after another, with nothing between them."},
    {"print", "`print` ITEM ...: the same as `write`."},
    {"set", "`set` CONTAINER OP VALUE: changes a variable, an element, a noun cell or the player (OP = + - * /)."},
    {"ensure", "`ensure` OBJECT has|hasnt ATTR: sets or clears an attribute."},
    {"move", "`move` OBJECT to DESTINATION: puts the object into the destination, keeping `quantity` up to date."},
    {"travel", "`travel` DIRECTION: moves the player through an exit of the location."},
    {"look", "`look`: describes the player's location in full, as on a first visit."},
    {"points", "`points` N: adds N to SCORE and tells the player."},
    {"execute", "`execute` FUNCTION [ARGUMENT]: runs a function, then goes on with the next line."},
    {"proxy", "`proxy` WORD ...: performs a command as if the player had typed it."},
    {"override", "`override`: runs the current command's override function, else its default function."},
    {"centre", "`centre` TEXT: writes the text centred on a line of its own."},
    {"right", "`right` TEXT: writes the text right-aligned on a line of its own, then an empty line."},
    {"clear", "`clear`: clears the screen."},
    {"more", "`more`: pauses with \"---[PRESS ENTER]---\" until a key is pressed."},
    {"endgame", "`endgame`: ends the game, asking to restart, restore, undo or quit."},
    {"terminate", "`terminate`: ends the program at once, with exit status 0."},
    // Blocks, loops and results.
    {"if", "`if` CONDITION: the lines up to the matching `endif` run only when the condition is true."},
    {"ifstring", "`ifstring` CONDITION: `if` with a string condition."},
    {"else", "`else`: switches between the two halves of an `if` block."},
    {"endif", "`endif`: closes the innermost `if` block."},
    {"endall", "`endall`: closes every open block at once."},
    {"repeat", "`repeat` ... `until` CONDITION: runs the lines between until the condition is true."},
    {"until", "`until` CONDITION: ends a `repeat` loop when the condition is true."},
    {"loop", "`loop` ... `endloop`: runs the lines once for every object and location, with `noun3` holding it."},
    {"endloop", "`endloop`: ends a `loop`."},
    {"break", "`break` [true|false|FUNCTION [ARGUMENT]]: ends the function with 1 or 0, or with a function's 1."},
    // Condition words.
    {"hasnt", "`hasnt`: in a condition, the left object lacks the attribute."},
    {"grandof", "`grandof`: in a condition, the left object holds the right one, at any depth."},
    {"contains", "`contains`: in a string condition, the left text holds the right one."},
    // Grammar and values.
    {"*present", "`*present`: an object position: an object the player can see or reach."},
    {"*held", "`*held`: an object position: an object the player carries."},
    {"*here", "`*here`: an object position: an object in the player's location."},
    {"*anywhere", "`*anywhere`: an object position: any object at all."},
    {"$text", "`$text`: any one word of the command (a quoted phrase is one word)."},
    {"$integer", "`$integer`: a whole number of the command."},
    {"noun1", "`noun1`: the first object of the command."},
    {"noun2", "`noun2`: the second object of the command."},
    {"noun3", "`noun3`: the third object of the command, and the object of a `loop`."},
    {"noun4", "`noun4`: the fourth object of the command, and a function's argument."},
    {"here", "`here`: the player's location."},
    {"self", "`self`: the object or location whose function runs."},
};

}  // namespace

// The view returned points at a string literal of the table, not at the caller's `word`, so it
// stays valid for the whole run and needs no copy, even after `word` is gone. The comparison is
// exact: `*held` finds its row, while `held` or `*Held` finds none, so the caller has to pass the
// word with its sign and in lower case.
std::string_view guide_line(std::string_view word)
{
    // A plain scan from top to bottom, so if a key were entered twice the upper row would win and
    // the lower one would not be reached. The array takes its size from its rows, so a new word
    // needs nothing but a new row, and the order of the rows matters only to a reader. `print`,
    // for example, is compared with each key from `object` down to its own row, just after
    // `write`.
    for (const auto& [name, line] : lines)
        if (name == word) return line;
    // An unknown word is an ordinary result, not an error: the caller gets a view of length 0 and
    // can test it with empty(). No row has an empty text, so an empty result can only mean that
    // the word has no row.
    return {};
}

}  // namespace lsp
