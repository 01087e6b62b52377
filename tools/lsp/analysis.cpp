// analysis.cpp: one document's text loaded and checked by narv-check's analyses in a child
// process, with what it declares and where each name is used, sent back as JSON.
#include "lsp/analysis.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "check/analyses.h"
#include "check/diagnostics.h"
#include "check/names.h"
#include "check/source.h"
#include "loader/game_file.h"
#include "parser/grammar.h"
#include "world/lookup.h"
#include "world/vocabulary.h"
#include "world/world.h"

namespace lsp {

namespace {

using nlohmann::json;

/* In the child: where each word of the source lines stands. */

// The byte of the editor's line where reader line `line` starts; 0 outside the file.
long start_of(long line)
{
    // Reader lines count from 1, so index 0 is refused along with lines past the end. The result
    // is an offset to add to a column, since a reader line can be a later piece of an editor line.
    return line >= 1 && line < static_cast<long>(check::lines.size()) ? check::lines[line].piece_start : 0;
}

// The column (from 1) in the editor's line of word `index` of reader line `line`, past its
// opening double quote when it has one; 0 when the line has no such word.
int column_of_word(long line, std::size_t index)
{
    // The line is not range-checked here, unlike in start_of, so callers must pass a valid index
    // into check::lines.
    const check::source_line& source = check::lines[line];
    if (index >= source.places.size()) return 0;
    const check::word_place& place = source.places[index];
    // With piece_start 0 and place.start 4 an unquoted word gets column 5; a quoted one gets 6,
    // the byte after the quote.
    return static_cast<int>(source.piece_start + static_cast<long>(place.start)) + (place.quoted ? 2 : 1);
}

bool quoted_word(long line, std::size_t index)
{
    const check::source_line& source = check::lines[line];
    return index < source.places.size() && source.places[index].quoted;
}

/* In the child: the symbols and the occurrences of their names. */

json symbols = json::array();
// Each entry is an array of editor line, first column, column past the last byte, and key.
json occurrences = json::array();
std::unordered_set<std::string> defined;      // keys that have a symbol

void occurrence(long line, int column, std::size_t length, const std::string& key)
{
    // column_of_word gives 0 for a word that is not there, and such a word must not become an
    // occurrence.
    if (column <= 0) return;
    // The end is exclusive: a name of 4 bytes at column 5 is stored as 5 and 9.
    occurrences.push_back({check::physical_line(line), column, column + static_cast<int>(length), key});
}

// A symbol for `key` unless an earlier declaration made one: the first declaration is the
// one the interpreter uses.
void symbol(const std::string& key, const std::string& name, const char* kind, long line, int column,
            long last, const std::string& container, const std::string& detail)
{
    // The insert both tests and claims the key. Built-in variables claim theirs before any source
    // line is walked, so a declared variable of the same name adds no symbol.
    if (!defined.insert(key).second) return;
    symbols.push_back({{"key", key}, {"name", name}, {"kind", kind}, {"line", check::physical_line(line)},
                       {"column", column}, {"end", column + static_cast<int>(name.size())},
                       {"last", check::physical_line(last)}, {"container", container}, {"detail", detail}});
}

// The key of what a value word names, "" for none, in the order the interpreter tries them.
std::string value_key(const std::string& word)
{
    // A word that has several meanings gets the first that matches below, so one that is both a
    // constant and a label is keyed as the constant.
    const world::word_meaning* meaning = world::may_name(word.c_str()) ? world::meaning_of(word.c_str()) : nullptr;
    if (!meaning) return "";
    if (meaning->constant) return "constant:" + word;
    if (meaning->variable) return "variable:" + word;
    if (meaning->label) return "label:" + word;
    if (meaning->attribute) return "attribute:" + word;
    return "";
}

std::string label_of(int record)
{
    // Callers take the empty string to mean that there is no owner, and then skip names that need
    // one.
    world::object_type* found = world::object_at(record);
    return found ? found->label : "";
}

// A word of a body or a property line: a value, or the pieces of a reference, an element
// reference "lamp(oil)", a macro "noun1{The}" or a function of an object "cloak.examine".
void value_word(long line, int column, const std::string& word, int self)
{
    // For "lamp(oil)" at column 10 the cut is 4: "lamp" is recorded at 10 to 14 and "oil" at 15 to
    // 18. Without a cut the whole word is the head. After a "{" nothing more is looked up, as what
    // follows is macro text.
    std::size_t cut = word.find_first_of(".({");
    std::string head = word.substr(0, cut);
    std::string key = value_key(head);
    if (!key.empty()) occurrence(line, column, head.size(), key);
    if (cut == std::string::npos) return;
    if (word[cut] == '(') {
        std::size_t close = word.find(')', cut);
        // Without a closing parenthesis the rest of the word is taken as the element, so a
        // half-typed reference still resolves.
        std::string inner = word.substr(cut + 1, close == std::string::npos ? std::string::npos : close - cut - 1);
        std::string inner_key = value_key(inner);
        if (!inner_key.empty()) occurrence(line, column + static_cast<int>(cut) + 1, inner.size(), inner_key);
    } else if (word[cut] == '.') {
        std::string name = word.substr(cut + 1);
        // "self" becomes the label of the record that owns the line. Any other head counts as an
        // owner only when it resolved to a label, so a variable before the dot gives no function.
        std::string owner = head == "self" ? label_of(self) : key.rfind("label:", 0) == 0 ? head : "";
        std::string full = name + "_" + owner;
        // Functions are stored as name, underscore, label: "cloak.examine" is looked up as
        // "examine_cloak". It is recorded only when that function exists, and only the part after
        // the dot is marked.
        if (!owner.empty() && world::find_function(full.c_str()))
            occurrence(line, column + static_cast<int>(cut) + 1, name.size(), "function:" + full);
    }
}

// A function named by "execute" or "break".
void called_function(long line, int column, const std::string& word, int self)
{
    // The function table is asked first, so a name that is both a function and a variable counts
    // as the function here. Dotted words, and names of no function, such as a variable, go through
    // value_word.
    if (word.find('.') == std::string::npos && world::find_function(word.c_str()))
        occurrence(line, column, word.size(), "function:" + word);
    else
        value_word(line, column, word, self);
}

std::string quoted_name(const std::string& name)
{
    // The details are Markdown, where backquotes show a name as code.
    return "`" + name + "`";
}

// The header line of a function: each word names one function.
void header(const check::function_span& span)
{
    const check::source_line& source = check::lines[span.header];
    std::string owner = label_of(span.self);
    for (std::size_t index = 0; index < source.words.size(); index++) {
        // The first word has the header's opening character stuck to it. It is cut off here, and
        // the column below moves on by one to match.
        std::string name = index == 0 ? source.words[0].substr(1) : source.words[index];
        int column = column_of_word(span.header, index) + (index == 0 ? 1 : 0);
        // An opening character standing alone leaves an empty first name; the words after it are
        // still taken.
        if (name.empty()) continue;
        bool global = name[0] == '+';
        // A name without "+" belongs to an object, so without an owner's label no full name can be
        // built for it.
        if (!global && owner.empty()) continue;
        // This must give the same key as value_word and action_functions build, or uses would not
        // meet their declaration: "examine" under cloak becomes "examine_cloak", while a global
        // name keeps its "+".
        std::string full = global ? name : name + "_" + owner;
        std::string key = "function:" + full;
        occurrence(span.header, column, name.size(), key);
        std::string detail = "**function** " + quoted_name(full) +
                             (global ? ", global" : ", of " + quoted_name(owner) + " (`self`)") + ", lines " +
                             std::to_string(check::physical_line(span.header)) + "-" +
                             std::to_string(check::physical_line(span.last));
        symbol(key, full, "function", span.header, column, span.last, global ? "" : owner, detail);
    }
}

void body_line(long line, int self)
{
    const auto& words = check::lines[line].words;
    // A line that starts with "}" has no names to resolve.
    if (words.empty() || check::lines[line].text[0] == '}') return;
    bool calls = words[0] == "execute" || words[0] == "break";
    // Word 0 is the statement's keyword, so names are looked for from word 1.
    for (std::size_t index = 1; index < words.size(); index++) {
        // Quoted words are text, and a word in them that happens to match a label is no use of it.
        if (quoted_word(line, index)) continue;
        // Only the first word after "execute" or "break" names a function; the words after it are
        // values.
        if (calls && index == 1) called_function(line, column_of_word(line, index), words[index], self);
        else value_word(line, column_of_word(line, index), words[index], self);
    }
}

// What one object or location declares about itself, for its hover.
struct record_notes {
    long line = 0;
    // Set when the next record's declaration is met, or after the last line for the final record.
    long last = 0;
    int column = 0;
    std::vector<std::string> attributes;      // as its "has" lines name them
};

std::string record_detail(int number, const record_notes& notes)
{
    // The record must exist, as it is used without a test; describe_open_game checks it before
    // calling.
    const world::object_type* record = world::object_at(number);
    bool location = (record->attributes & world::LOCATION) != 0;
    // An article of "name" marks a proper name, which is shown without an article. Otherwise "a"
    // and "brass lamp" give "a brass lamp".
    std::string shown = std::strcmp(record->article, "name") == 0
                            ? std::string(record->inventory)
                            : std::string(record->article) + " " + record->inventory;
    std::string detail = std::string(location ? "**location** " : "**object** ") + quoted_name(record->label) +
                         ": " + shown + "\n\nnames:";
    for (const world::name_type* name = record->names; name; name = name->next) detail += std::string(" ") + name->name;
    if (!location) {
        // A parent without a label, or none at all, comes back as an empty string and is shown as
        // "nowhere".
        std::string parent = label_of(record->element[world::parent_element]);
        detail += "\n\nstarts in " + (parent.empty() ? std::string("nowhere") : quoted_name(parent));
    }
    if (!notes.attributes.empty()) {
        detail += "\n\nhas";
        for (const std::string& attribute : notes.attributes) detail += " " + attribute;
    }
    return detail;
}

void declaration_line(long line, int record, record_notes* notes)
{
    // The line must have at least one word; the caller skips empty ones. `record` is 0 and `notes`
    // null before the first object and for declarations beyond the loaded objects.
    const auto& words = check::lines[line].words;
    const std::string& keyword = words[0];
    if ((keyword == "object" || keyword == "location") && words.size() > 1) {
        // Only the occurrence is made here. The label's symbol waits until all lines are read,
        // because its detail lists attributes from "has" lines further down.
        occurrence(line, column_of_word(line, 1), words[1].size(), "label:" + words[1]);
    } else if ((keyword == "variable" || keyword == "constant") && words.size() > 1) {
        bool variable = keyword == "variable";
        std::string key = keyword + ":" + words[1];
        occurrence(line, column_of_word(line, 1), words[1].size(), key);
        // Stays 0 when the lookup finds nothing, so the symbol is made even then.
        std::int32_t value = 0;
        if (variable) {
            if (world::variable_type* found = world::find_variable(words[1].c_str())) value = found->value;
        } else if (world::constant_type* found = world::find_constant(words[1].c_str())) {
            value = found->value;
        }
        symbol(key, words[1], keyword.c_str(), line, column_of_word(line, 1), line, "",
               "**" + keyword + "** " + quoted_name(words[1]) + (variable ? ", starts at " : " = ") +
                   std::to_string(value));
    } else if (keyword == "grammar") {
        // The words are joined with single spaces, whatever spacing the source line has.
        std::string statement;
        for (std::size_t index = 1; index < words.size(); index++) statement += (index > 1 ? " " : "") + words[index];
        // Pushed directly instead of through symbol(): the key holds the reader line, so no two
        // statements share one. The end is 7 past the column, the length of "grammar".
        symbols.push_back({{"key", "grammar:" + std::to_string(line)}, {"name", statement}, {"kind", "grammar"},
                           {"line", check::physical_line(line)}, {"column", column_of_word(line, 0)},
                           {"end", column_of_word(line, 0) + 7}, {"last", check::physical_line(line)},
                           {"container", ""}, {"detail", ""}});
        // The last word, such as ">take", names the action. The ">" is left out of both range and
        // key, giving "action:take".
        if (words.size() > 1 && words.back()[0] == '>')
            occurrence(line, column_of_word(line, words.size() - 1) + 1, words.back().size() - 1, "action:" + words.back().substr(1));
    } else if (keyword == "has") {
        for (std::size_t index = 1; index < words.size(); index++) {
            value_word(line, column_of_word(line, index), words[index], record);
            // Kept as written, for record_detail to list later.
            if (notes) notes->attributes.push_back(words[index]);
        }
    } else if (keyword != "short" && keyword != "long" && keyword != "synonym" && keyword != "filter") {
        // A direction, an element or a constant, then a value.
        value_word(line, column_of_word(line, 0), keyword, record);
        if (words.size() > 1) value_word(line, column_of_word(line, 1), words[1], record);
    }
}

// The functions each action of the grammar runs, by their keys.
json action_functions()
{
    json found = json::object();
    auto add = [&](const std::string& action, const std::string& function) {
        // Every candidate name is tried against the grammar's actions, so a function that answers
        // none of them leaves no entry. The first push turns the new null entry into an array.
        if (check::actions.count(action)) found[action].push_back("function:" + function);
    };
    for (world::function_type* function = world::function_table; function; function = function->next) {
        std::string name = function->name;
        bool global = false;
        for (const parser::action_function_type& each : parser::action_function_list()) {
            // A match at position 0 means the name begins with this prefix. The loop goes on after
            // a match, so a name fitting several prefixes is added for each.
            if (name.rfind(each.prefix, 0) != 0) continue;
            add(name.substr(std::strlen(each.prefix)), name);
            global = true;
        }
        if (global) continue;
        std::string owner = "_" + label_of(function->self);
        // The name must be longer than the suffix, so that something is left for the action:
        // "examine_cloak" ends in "_cloak" and leaves "examine".
        if (name.size() <= owner.size() || name.compare(name.size() - owner.size(), owner.size(), owner) != 0) continue;
        std::string base = name.substr(0, name.size() - owner.size());
        // The override joint without its last "_", which joins the label taken off above.
        static constexpr std::string_view overriding(parser::override_joint, std::size(parser::override_joint) - 2);
        // std::size also counts the terminating null, hence the 2 taken off above. A base that
        // ends in the joint is added under the action before it.
        if (base.size() > overriding.size() && base.ends_with(overriding))
            add(base.substr(0, base.size() - overriding.size()), name);
        // The whole base is tried as well, since an action's own name might end like the joint;
        // add drops it when no such action exists.
        add(base, name);
    }
    return found;
}

json findings_json()
{
    json found = json::array();
    // Column 0 means that the finding points at a whole line and must stay 0. Otherwise the
    // piece's offset is added: column 3 in a piece starting at byte 20 becomes 23.
    auto column_of = [](const check::span& where) { return where.column == 0 ? 0 : where.column + start_of(where.line); };
    auto end_of = [](const check::span& where) { return where.column == 0 ? 0 : where.end + start_of(where.line); };
    for (const check::finding& finding : check::take_findings()) {
        json notes = json::array();
        for (const check::note& note : finding.notes)
            notes.push_back({{"line", check::physical_line(note.where.line)}, {"column", column_of(note.where)},
                             {"end", end_of(note.where)}, {"text", note.text}});
        found.push_back({{"line", check::physical_line(finding.where.line)},
                         {"column", column_of(finding.where)},
                         {"end", end_of(finding.where)},
                         {"severity", finding.kind == check::severity::error ? "error" : "warning"},
                         {"code", finding.code},
                         {"text", finding.text},
                         {"notes", notes},
                         {"fix", finding.fix}});
    }
    return found;
}

/* In the server: the child's life. */

// Write all of `text` to `descriptor`; false when it could not.
bool write_all(int descriptor, const char* text, std::size_t size)
{
    // A pipe may take fewer bytes than offered, so the rest is written in further rounds. A signal
    // before any byte was written just repeats the call.
    while (size > 0) {
        ssize_t written = write(descriptor, text, size);
        if (written < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as failure too, or the loop might never end.
        if (written <= 0) return false;
        text += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The child: load `text` from a memory file, analyse it and write the JSON to `channel`.
[[noreturn]] void run_child(const std::string& text, int channel)
{
    int quiet = open("/dev/null", O_RDWR);
    if (quiet >= 0) {
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);             // the loader's output must never reach the client
    }
    // The text goes to a file in memory, so the unsaved document never has to be written to disk.
    int memory = memfd_create("narv-lsp-document", 0);
    // Exit codes 2, 3 and 4 tell the failed step apart and reach the user through finish_analysis.
    // _exit is used because exit would run the handlers and flush the buffers copied from the
    // server.
    if (memory < 0 || !write_all(memory, text.data(), text.size())) _exit(2);
    // Opening this path gives a fresh descriptor position at byte 0, although the write above left
    // its own at the end.
    std::string path = "/proc/self/fd/" + std::to_string(memory);
    if (!loader::open_game_file(path.c_str())) _exit(3);
    _exit(describe_open_game(channel) ? 0 : 4);
}

// The JSON text of `value` and a line feed (a dump holds none of its own).
std::string line_of(const json& value)
{
    // Invalid UTF-8 in the document is replaced, where the default handler would throw. Line feeds
    // inside strings are escaped, so the one added here is the only one, and continue_analysis
    // relies on it to split the output.
    return value.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace

bool describe_open_game(int channel)
{
    // The game must already be open. The output is two lines: the findings, then one object with
    // the rest, so that the server can read the findings before the second part is ready.
    check::analyse_game();

    std::string findings = line_of(findings_json());
    if (!write_all(channel, findings.data(), findings.size())) return false;

    // These are globals of the process, so they are emptied in case this is called again.
    symbols = json::array();
    occurrences = json::array();
    defined.clear();

    // The built-in variables come before any the game declares, so one of the same name is
    // never found; they stand on no line (0).
    for (const world::variable_type* builtin : world::variable) {
        std::string name = builtin ? builtin->name : "";
        // Claiming the key here is what keeps a later declaration of the same name from making a
        // second symbol.
        if (name.empty() || !defined.insert("variable:" + name).second) continue;
        symbols.push_back({{"key", "variable:" + name}, {"name", name}, {"kind", "builtin"}, {"line", 0},
                           {"column", 0}, {"end", 0}, {"last", 0}, {"container", ""},
                           {"detail", "**built-in variable** " + quoted_name(name) + ", starts at " +
                                          std::to_string(builtin->value)}});
    }

    // The records in declaration order, numbered as the reader numbers them.
    std::vector<record_notes> records(1);
    json bodies = json::array();
    std::size_t next_span = 0;
    const long count = static_cast<long>(check::lines.size());
    for (long line = 1; line < count; line++) {
        const check::source_line& source = check::lines[line];
        // The spans are consumed in step with the lines, which needs them sorted by header line.
        if (next_span < check::spans.size() && check::spans[next_span].header == line) {
            const check::function_span& span = check::spans[next_span++];
            header(span);
            for (long inner = span.header + 1; inner <= span.last; inner++) body_line(inner, span.self);
            bodies.push_back({check::physical_line(span.header), check::physical_line(span.last)});
            // Continue at the span's last line; the loop's increment then steps past it, so body
            // lines are not read as declarations.
            line = span.last;
            continue;
        }
        if (source.words.empty()) continue;
        const std::string& keyword = source.words[0];
        if (keyword == "object" || keyword == "location") {
            // The previous record ends on the line before this one. At the first record only the
            // filler exists and nothing is closed.
            if (records.size() > 1) records.back().last = line - 1;
            record_notes notes;
            notes.line = line;
            notes.column = column_of_word(line, 1);
            records.push_back(notes);
        }
        // The latest record owns the line; this is 0 before the first one.
        int record = static_cast<int>(records.size()) - 1;
        bool known = record >= 1 && record <= world::objects;
        // The pointer is good for this call alone, as a later push_back may move the records.
        declaration_line(line, known ? record : 0, known ? &records[static_cast<std::size_t>(record)] : nullptr);
    }
    if (records.size() > 1) records.back().last = count - 1;
    // Bounded by both counts, since the source lines may declare more or fewer records than the
    // world holds.
    for (int number = 1; number < static_cast<int>(records.size()) && number <= world::objects; number++) {
        const world::object_type* record = world::object_at(number);
        if (!record || record->label[0] == '\0') continue;
        const record_notes& notes = records[static_cast<std::size_t>(number)];
        bool location = (record->attributes & world::LOCATION) != 0;
        // If two records share a label, symbol() keeps the lower-numbered one.
        symbol(std::string("label:") + record->label, record->label, location ? "location" : "object", notes.line,
               notes.column, notes.last, "", record_detail(number, notes));
    }

    std::string rest = line_of({{"symbols", symbols},
                                {"occurrences", occurrences},
                                {"bodies", bodies},
                                {"actions", action_functions()}});
    return write_all(channel, rest.data(), rest.size());
}

long now_ms()
{
    // The monotonic clock is not moved by changes to the system time, so deadlines hold. 2 s and
    // 345678901 ns give 2345.
    timespec clock{};
    clock_gettime(CLOCK_MONOTONIC, &clock);
    return clock.tv_sec * 1000L + clock.tv_nsec / 1000000L;
}

bool start_analysis(const std::string& text, int time_limit_ms, running_analysis& running)
{
    // This overwrites whatever `running` held, so an analysis still in it must be cancelled first,
    // or its child and channel are lost.
    running = running_analysis{};
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) return false;
    // Otherwise the child would get a copy of output still waiting in the buffer.
    std::fflush(stdout);
    pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return false;
    }
    if (child == 0) {
        close(channel[0]);
        run_child(text, channel[1]);
    }
    // The server must not keep the writing end open, or read would never report end of file after
    // the child exits.
    close(channel[1]);
    running.child = child;
    running.channel = channel[0];
    running.deadline_ms = now_ms() + time_limit_ms;
    running.time_limit_ms = time_limit_ms;
    return true;
}

namespace {

// Close the channel of the analysis's child and wait for the child's end, stopping it first
// when `stop`; returns its wait status.
int reap_child(const running_analysis& running, bool stop)
{
    if (stop) kill(running.child, SIGKILL);
    // Closed before the wait, so a child still writing fails instead of blocking on a full pipe
    // and holding up waitpid.
    close(running.channel);
    int status = 0;
    // An interrupted wait is repeated, so that the ended child does not stay behind as a zombie.
    while (waitpid(running.child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// The result of a child that has closed its end, or was stopped at its time limit.
analysis_type finish_analysis(running_analysis& running, bool timed_out)
{
    analysis_type result;
    int status = reap_child(running, timed_out);
    // Tested first, because the SIGKILL sent on a timeout would otherwise be reported as a crash.
    if (timed_out) {
        char limit[32];
        // Whole seconds print without decimals: 2000 ms gives "2", 1500 ms gives "1.5".
        std::snprintf(limit, sizeof limit, "%g", running.time_limit_ms / 1000.0);
        result.failure = std::string("the analysis took longer than ") + limit + " s and was stopped";
    } else if (WIFSIGNALED(status)) {
        result.failure = "the analysis crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.failure = "the analysis failed (status " + std::to_string(WEXITSTATUS(status)) + ")";
    } else {
        // The findings line was already taken off, so this is the second line. Parsing without
        // exceptions gives a discarded value for broken text, which is no object and leads to the
        // failure below.
        json rest = json::parse(running.received, nullptr, false);
        if (running.findings.is_array() && rest.is_object()) {
            rest["findings"] = std::move(running.findings);
            result.data = std::move(rest);
            result.finished = true;
        } else {
            result.failure = "the analysis sent no readable result";
        }
    }
    running = running_analysis{};
    return result;
}

}  // namespace

void cancel_analysis(running_analysis& running)
{
    // Without a child there is nothing to stop, and kill with a pid of 0 or less would signal
    // whole groups of processes.
    if (running.child <= 0) return;
    reap_child(running, true);
    running = running_analysis{};
}

bool continue_analysis(running_analysis& running, int wait_ms, analysis_type& result)
{
    for (;;) {
        // True means `result` is filled and the analysis is over; false means it is still running
        // and this should be called again.
        long left = running.deadline_ms - now_ms();
        if (left <= 0) {
            result = finish_analysis(running, true);
            return true;
        }
        // A negative wait_ms waits until the deadline. With 300 ms left, a wait_ms of 50 waits 50
        // and one of 500 waits 300.
        int wait = wait_ms < 0 ? static_cast<int>(left) : static_cast<int>(std::min<long>(left, wait_ms));
        pollfd waiting{running.channel, POLLIN, 0};
        int ready = poll(&waiting, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            // When waiting for the end, go round again so that the deadline test above decides.
            if (wait_ms < 0) continue;
            return false;
        }
        char block[65536];
        ssize_t got = read(running.channel, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        // 0 is end of file, the child having closed its end; a read error ends the analysis in the
        // same way.
        if (got <= 0) {
            result = finish_analysis(running, false);
            return true;
        }
        running.received.append(block, static_cast<std::size_t>(got));
        // The first line feed is looked for only until the findings are parsed. Text that fails to
        // parse becomes a discarded value, not null, so it is not tried again and finish_analysis
        // reports it.
        std::size_t end = running.findings.is_null() ? running.received.find('\n') : std::string::npos;
        if (end != std::string::npos) {
            running.findings = json::parse(running.received.substr(0, end), nullptr, false);
            // What came after the line feed is already the start of the second line and stays in
            // the buffer.
            running.received.erase(0, end + 1);
        }
        wait_ms = wait_ms < 0 ? -1 : 0;      // take what has come, then give the server back
    }
}

}  // namespace lsp
