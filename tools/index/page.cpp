// page.cpp: writing the world index as HTML: every text of the game escaped, every item
// with a file: link to its line and the same FILE:LINE as text.
#include "index/page.h"

#include <cctype>
#include <cstdio>

#include "check/source.h"
#include "html/escape.h"
#include "world/vocabulary.h"

namespace index_page {

namespace {

using html::escape;

// page_text puts this into the page's own style element, so the page needs no second file for its
// looks. The class names must agree with those the writer's methods and page_text put on their
// elements; a class renamed on one side alone loses its style.
constexpr char style[] = R"(
body { font-family: system-ui, sans-serif; margin: 0 auto; max-width: 72em; padding: 0 1em 2em; color: #222; line-height: 1.4; }
h1 { font-size: 1.6em; margin-top: 0.8em; }
h2 { border-bottom: 1px solid #ccc; margin-top: 1.6em; }
nav a { margin-right: 1em; display: inline-block; white-space: nowrap; }
.map { overflow: auto; border: 1px solid #ddd; background: #fffdf5; padding: 0.5em; }
.map svg { max-width: 100%; height: auto; }
.source { font-family: monospace; font-size: 0.85em; color: #555; white-space: nowrap; }
.mark { display: inline-block; font-size: 0.8em; padding: 0 0.4em; border-radius: 0.3em; background: #f3d6d6; color: #7a1f1f; }
ul.tree, ul.tree ul { list-style: none; padding-left: 1.2em; }
ul.tree > li { margin-top: 0.4em; }
.detail { color: #444; font-size: 0.9em; }
code { font-size: 0.95em; }
table { border-collapse: collapse; display: block; overflow-x: auto; }
td, th { text-align: left; vertical-align: top; padding: 0.2em 0.8em 0.2em 0; border-bottom: 1px solid #eee; }
.action { margin-top: 1em; }
.action h3 { margin-bottom: 0.2em; font-size: 1.1em; }
)";

// "file:" and the path with every byte but the unreserved ones and "/" percent-encoded.
std::string file_url(const std::string& path)
{
    std::string url = "file://";
    for (char c : path) {
        // Where char is signed, a byte above 127 is negative: std::isalnum is undefined for such a
        // value, and "%02X" would print eight digits instead of two. The cast keeps it in 0 to
        // 255.
        unsigned char byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += c;
        } else {
            // Room for the percent sign, two hexadecimal digits and the closing zero.
            char encoded[4];
            std::snprintf(encoded, sizeof encoded, "%%%02X", static_cast<unsigned>(byte));
            url += encoded;
        }
    }
    return url;
}

// A heading `heading` with the anchor `id`, over the list of `items` ("<li>" elements), or
// "None." when there are none.
std::string listing(const char* id, const char* heading, const std::string& items)
{
    // Nothing is escaped here: `id` and `heading` are literals in the calls below, and `items` is
    // already HTML. An empty list still gets its heading, so the anchor exists either way.
    return "<h3 id=\"" + std::string(id) + "\">" + heading + "</h3>\n" +
           (items.empty() ? "<p>None.</p>\n" : "<ul>" + items + "</ul>\n");
}

// The methods return pieces of HTML that their callers join without escaping again, so each game
// text must be escaped where it enters a piece. The exception is attributes, which returns plain
// text that record_entry escapes. No method changes anything, so they can be called in any order.
class writer {
public:
    // Keeps a reference and no copy: the index must outlive the writer.
    explicit writer(const world_index& gathered) : gathered_(gathered) {}

    // A link to reader line `line`: a file: link whose fragment selects the line (a text
    // fragment "line=FROM,TO" counts the lines from 0), with FILE:LINE as its text.
    std::string source(long line) const
    {
        // Zero means that no line is known, as when declaration_line finds none; the item then
        // stands without a link.
        if (line <= 0) return "";
        long physical = check::physical_line(line);
        return "<a class=\"source\" data-line=\"" + std::to_string(physical) + "\" href=\"" +
               escape(file_url(gathered_.path)) + "#line=" + std::to_string(physical - 1) + "," +
               std::to_string(physical) + "\">" + escape(gathered_.shown) + ":" + std::to_string(physical) + "</a>";
    }

    // The target is the id that record_entry gives the same record, so the two spellings must
    // change together.
    std::string record_name(int number) const
    {
        return "<a href=\"#record-" + std::to_string(number) + "\"><code>" + escape(world::object[number]->label) +
               "</code></a>";
    }

    std::string attributes(const record_type& record) const
    {
        // The first twelve attribute names are those of locations; the others of objects.
        std::string names;
        // The flag relies on the order of the list: it falls at "CLOSED", which itself counts as
        // an object's attribute, and stays down to the end.
        bool location_names = true;
        for (const world::named_value& attribute : world::attribute_list()) {
            if (std::string(attribute.name) == "CLOSED") location_names = false;
            // Names of the other kind are passed over before their bits are tested, so a bit with
            // a meaning in both halves of the list is named just once, for the record's own kind.
            // "LOCATION" is let through for both.
            if (location_names != record.location && std::string(attribute.name) != "LOCATION") continue;
            // All the bits of a name's value must be set: a value of 6 does not match attributes
            // of 4. A value of 0 would match every record, so it is ruled out.
            if ((world::object[record.number]->attributes & attribute.value) == attribute.value && attribute.value != 0)
                names += (names.empty() ? "" : " ") + std::string(attribute.name);
        }
        return names;
    }

    // The "<li>" is left open on purpose: tree and objects add the list of what the record holds
    // inside it, and then the closing tag. A new caller must close it too.
    std::string record_entry(const record_type& record) const
    {
        const world::object_type* object = world::object[record.number];
        std::string entry = "<li id=\"record-" + std::to_string(record.number) + "\"><code>" + escape(object->label) +
                            "</code> " + escape(short_name(record.number)) + " " + source(record.line);
        if (record.number == world::player) entry += " <span class=\"mark\">the player</span>";
        if (record.unreachable) entry += " <span class=\"mark\">unreachable</span>";
        if (record.never_in_play) entry += " <span class=\"mark\">never in play</span>";
        std::string names;
        for (const world::name_type* name = object->names; name; name = name->next)
            names += (names.empty() ? "" : ", ") + escape(name->name);
        entry += "<div class=\"detail\">names: " + names;
        std::string attribute_names = attributes(record);
        if (!attribute_names.empty()) entry += "; attributes: " + escape(attribute_names);
        std::int32_t mass = object->element[world::mass_element];
        // Locations show no mass. For the others the number is shown as it stands, with
        // "(scenery)" added from world::scenery_mass upwards.
        if (!record.location) entry += "; mass: " + std::to_string(mass) + (mass >= world::scenery_mass ? " (scenery)" : "");
        entry += "</div>";
        std::string exits;
        // Run-time exits were appended to the same list as declared ones, so one pass finds both;
        // they differ by the note after the destination.
        for (const exit_type& exit : gathered_.exits) {
            if (exit.from != record.number) continue;
            exits += "<li>" + escape(direction_name(exit.direction)) + " to " + record_name(exit.to) +
                     (exit.at_run_time ? " (set at run time)" : "") + " " + source(exit.line) + "</li>";
        }
        if (!exits.empty()) entry += "<ul class=\"exits\">" + exits + "</ul>";
        return entry;
    }

    // Each record with what it holds at the start, under it.
    std::string tree(int parent) const
    {
        // Calls itself with each record's number as the next parent, so the nesting of the lists
        // follows the parent element. A record that holds nothing gives an empty string, which
        // ends the branch and leaves no empty list in the page.
        std::string items;
        for (const record_type& record : gathered_.records) {
            // Slot 0 must be skipped, for 0 is also the parent that means "in nothing".
            if (record.number == 0 || world::object[record.number]->element[world::parent_element] != parent) continue;
            // At the top level only locations appear. Objects without a parent are left to
            // objects(), which lists them under a heading of their own.
            if (parent == 0 && !record.location) continue;
            items += record_entry(record) + tree(record.number) + "</li>\n";
        }
        return items.empty() ? "" : "<ul class=\"tree\">\n" + items + "</ul>";
    }

    std::string objects() const
    {
        // Takes the records that tree(0) passes over: no location and no parent. What they hold is
        // listed beneath them by the same tree call as for a location.
        std::string nowhere;
        for (const record_type& record : gathered_.records)
            if (record.number != 0 && !record.location && world::object[record.number]->element[world::parent_element] == 0)
                nowhere += record_entry(record) + tree(record.number) + "</li>\n";
        std::string text = "<h2 id=\"objects\">Locations and objects</h2>\n<p>Where everything is when the game "
                           "starts: each location with the objects in it, and each object with what it holds.</p>\n" +
                           tree(0);
        if (!nowhere.empty())
            text += "<h3>Nowhere at the start</h3>\n<ul class=\"tree\" id=\"nowhere\">\n" + nowhere + "</ul>\n";
        // These lists repeat the marks already shown on the entries, gathered in one place, and
        // link back to each entry.
        std::string unreachable, never_in_play;
        for (const record_type& record : gathered_.records) {
            if (record.unreachable) unreachable += "<li>" + record_name(record.number) + "</li>";
            if (record.never_in_play) never_in_play += "<li>" + record_name(record.number) + "</li>";
        }
        return text + listing("unreachable", "Locations the player cannot reach", unreachable) +
               listing("never-in-play", "Objects that never come into play", never_in_play);
    }

    // `index` is a position in gathered_.functions, the form in which the answer groups hold their
    // functions. Reordering that vector after gather_actions would make the groups name the wrong
    // functions.
    std::string function_item(std::size_t index) const
    {
        const function_entry& function = gathered_.functions[index];
        std::string item = "<code>" + escape(function.record->name) + "</code> " + source(function.line);
        if (function.never_run) item += " <span class=\"mark\">nothing runs it</span>";
        return item;
    }

    std::string actions() const
    {
        std::string text = "<h2 id=\"actions\">Actions</h2>\n<p>Each action with its grammar statements in their "
                           "order, and the functions that can answer it: before, specific (an object's), general, "
                           "override, default and after.</p>\n";
        std::string unanswered;
        // The anchor "action-NAME" is built the same way here and in the list of unanswered
        // actions, which links to it.
        for (const action_type& action : gathered_.actions) {
            text += "<div class=\"action\" id=\"action-" + escape(action.name) + "\"><h3>" + escape(action.name);
            if (action.unanswered) {
                text += " <span class=\"mark\">nothing answers it</span>";
                unanswered += "<li><a href=\"#action-" + escape(action.name) + "\">" + escape(action.name) + "</a></li>";
            }
            text += "</h3>\n<ul class=\"statements\">";
            for (long line : action.statements) {
                std::string statement;
                // The statement is put together again from its words with one space between them,
                // so the spacing of the source line is not kept.
                for (const std::string& word : check::words_of(line)) statement += (statement.empty() ? "" : " ") + word;
                text += "<li><code>" + escape(statement) + "</code> " + source(line) + "</li>";
            }
            text += "</ul>\n<table class=\"answers\">";
            // Empty groups were dropped when the index was gathered, so each row has at least one
            // function, and the rows keep the order in which the paragraph above names them.
            for (const answer_group& group : action.answers) {
                text += "<tr><th>" + escape(group.kind) + "</th><td>";
                for (std::size_t index : group.functions) text += "<div>" + function_item(index) + "</div>";
                text += "</td></tr>";
            }
            text += "</table></div>\n";
        }
        text += listing("unanswered", "Actions nothing answers", unanswered);
        // Covers all functions, including those that belong to no action and so appear nowhere
        // else in this section.
        std::string never_run;
        for (std::size_t index = 0; index < gathered_.functions.size(); index++)
            if (gathered_.functions[index].never_run) never_run += "<li>" + function_item(index) + "</li>";
        return text + listing("never-run", "Functions nothing runs", never_run);
    }

    // Several lines are set apart by spaces. An empty list reads "none", so that a variable which
    // is never set or read does not leave a blank cell.
    std::string line_list(const std::vector<long>& lines) const
    {
        std::string list;
        for (long line : lines) list += (list.empty() ? "" : " ") + source(line);
        return list.empty() ? "none" : list;
    }

    std::string words() const
    {
        std::string text = "<h2 id=\"words\">Words</h2>\n<p>The words the player may type, as the parser reads "
                           "them: synonyms become their replacement and filtered words are dropped.</p>\n"
                           "<table class=\"vocabulary\"><tr><th>word</th><th>what it is</th></tr>\n";
        // The words arrive in the sorted order of the map they were gathered in. A word with
        // several meanings, say a grammar word that is also an object's name, has one row with a
        // line for each meaning.
        for (const word_type& word : gathered_.words) {
            text += "<tr><td><code>" + escape(word.word) + "</code></td><td>";
            for (const auto& [meaning, line] : word.meanings) text += "<div>" + escape(meaning) + " " + source(line) + "</div>";
            text += "</td></tr>\n";
        }
        text += "</table>\n<h3 id=\"symbols\">Variables and constants</h3>\n"
                "<table class=\"symbols\"><tr><th>name</th><th>value</th><th>declared</th>"
                "<th>set at</th><th>read at</th></tr>\n";
        for (const symbol_type& symbol : gathered_.symbols) {
            // A constant shows "-" under "set at", which tells it from a variable that nothing
            // sets, shown as "none". The lines that read it are listed as for a variable.
            text += "<tr><td><code>" + escape(symbol.name) + "</code> " + (symbol.constant ? "constant" : "variable") +
                    "</td><td>" + std::to_string(symbol.value) + "</td><td>" + source(symbol.line) + "</td><td>" +
                    (symbol.constant ? "-" : line_list(symbol.sets)) + "</td><td>" + line_list(symbol.reads) + "</td></tr>\n";
        }
        return text + "</table>\n";
    }

private:
    const world_index& gathered_;
};

}  // namespace

// `svg` is either the drawing or empty; when it is empty, `missing_map` takes its place. The
// sections follow in the order of the links at the top of the page, whose targets are the ids
// written by the writer's methods.
std::string page_text(const world_index& gathered, const std::string& svg, const std::string& missing_map)
{
    writer write(gathered);
    // world::objects counts the locations too, so the number of other objects is a difference: 40
    // records with 15 locations are shown as 15 locations and 25 objects. Slot 0 is left out of
    // the count, as world::objects does not include it.
    std::size_t locations = 0;
    for (const record_type& record : gathered.records)
        if (record.number != 0 && record.location) locations++;
    std::string title = "The world of " + gathered.shown;
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
                       escape(title) + "</title>\n<style>" + style + "</style>\n</head>\n<body>\n<h1>" + escape(title) +
                       "</h1>\n<p>" + std::to_string(locations) + " locations, " +
                       std::to_string(world::objects - static_cast<int>(locations)) + " objects, " +
                       std::to_string(gathered.actions.size()) + " actions, " +
                       std::to_string(gathered.functions.size()) + " functions.</p>\n"
                       "<nav><a href=\"#map\">Map</a><a href=\"#objects\">Locations and objects</a>"
                       "<a href=\"#actions\">Actions</a><a href=\"#words\">Words</a></nav>\n"
                       "<h2 id=\"map\">Map</h2>\n<p>Each box is a location, each arrow an exit; a dashed arrow is an "
                       "exit that the game sets while it runs, a grey box a location the player cannot reach. The "
                       "graph is also in <a href=\"map.dot\">map.dot</a>.</p>\n";
    // The drawing is markup and goes in unescaped. The explanation is plain text that may quote an
    // error message, so it is escaped.
    if (!svg.empty()) page += "<div class=\"map\">" + svg + "</div>\n";
    else page += "<p class=\"no-map\">" + escape(missing_map) + "</p>\n";
    // The last piece also closes the body and the page, so a new section has to be added before
    // it.
    page += write.objects() + write.actions() + write.words() + "</body>\n</html>\n";
    return page;
}

}  // namespace index_page
