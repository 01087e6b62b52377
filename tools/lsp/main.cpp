// main.cpp: narv-lsp, the language server of NARV games: narv-check's findings, definitions,
// references, hover, completion and the outline for any editor with an LSP client.
#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/options.h"
#include "interpreter/commands.h"
#include "interpreter/engine.h"
#include "loader/reader.h"
#include "lsp/analysis.h"
#include "lsp/documents.h"
#include "lsp/features.h"
#include "lsp/protocol.h"
#include "world/vocabulary.h"

namespace {

using nlohmann::json;

// Runs a language server as a single loop that waits on standard input and on the channels of
// running analyses. Notifications edit the entries of lsp::documents and mark them dirty;
// start_due starts an analysis once a document has been quiet long enough, and progress collects
// and publishes what it finds. A request about a document does not wait for the quiet time: it
// starts a due analysis at once and blocks until that is over. Messages are handled one at a time
// in the order they arrive, so the flags and settings below need no locking.
constexpr int status_clean = 0;
constexpr int status_trouble = 1;             // exit without shutdown, or the end of input
constexpr int status_usage = 2;

/* The server's settings and state. */
int debounce_ms = 300;                        // quiet time after a change before it is analysed
// Kept in milliseconds although `--time-limit` is given in seconds; number_option multiplies by
// 1000, so the default equals `--time-limit=10`.
int time_limit_ms = 10000;                    // how long one analysis may run
bool initialized = false;                     // "initialize" has been answered
bool shutting_down = false;                   // "shutdown" has been answered

constexpr const char* usage_line = "usage: narv-lsp [--debounce=MS] [--time-limit=SECONDS] | --words\n";
constexpr const char* help_details =
    "The language server of NARV games: it speaks the Language Server Protocol on standard\n"
    "input and output. See narv-lsp(1).\n";

// Sends `analysed_version`, not `version`: the text may have changed again while the analysis ran,
// and the client must be told which text the findings belong to.
void publish(const lsp::document_type& document, const lsp::analysis_type& analysis)
{
    lsp::send_notification("textDocument/publishDiagnostics",
                           {{"uri", document.uri},
                            {"version", document.analysed_version},
                            {"diagnostics", lsp::diagnostics_of(document, analysis)}});
}

// Start analysing the document's text now, stopping an analysis of an older text.
void start(lsp::document_type& document)
{
    // `running` is about to be reused for the new analysis, so the old one has to be stopped
    // first; otherwise findings for the older text could still arrive under the new version
    // number.
    lsp::cancel_analysis(document.running);
    document.analysed_version = document.version;
    document.dirty = false;
    if (!lsp::start_analysis(document.text, time_limit_ms, document.running)) {
        // With no process there is nothing for progress to collect later, so the failure is made
        // the document's analysis and published here. The index is rebuilt first so that it does
        // not go on describing the analysis just replaced.
        document.analysis = lsp::analysis_type{};
        document.analysis.failure = "no process could be started for the analysis";
        lsp::index_occurrences(document);
        publish(document, document.analysis);
    }
}

// Take what the document's analysis has sent, waiting at most `wait_ms` (-1: until it is
// done): its findings are published as soon as they come, and the whole analysis replaces
// the last one when it is over.
void progress(lsp::document_type& document, int wait_ms)
{
    if (document.running.child < 0) return;
    // Read before continue_analysis is given `running`, so that the last test below knows whether
    // an earlier pass has already published the findings.
    bool shown = document.running.findings_shown;
    lsp::analysis_type result;
    if (!lsp::continue_analysis(document.running, wait_ms, result)) {
        if (document.running.findings.is_array() && !shown) {
            // The early findings go into a temporary analysis and not into `document.analysis`,
            // which stays whole for requests until the new one is over. Setting `findings_shown`
            // afterwards keeps later passes from publishing the same findings again.
            lsp::analysis_type early;
            early.finished = true;
            early.data = {{"findings", document.running.findings}};
            publish(document, early);
            document.running.findings_shown = true;
        }
        return;
    }
    document.analysis = std::move(result);
    lsp::index_occurrences(document);
    // Findings already shown are not sent twice, but an analysis that did not finish is published
    // even then, so that its outcome replaces the early list in the editor.
    if (!shown || !document.analysis.finished) publish(document, document.analysis);
}

// Start the analyses whose quiet time is over; returns the milliseconds until the next
// start or time limit, or -1 when nothing waits.
int start_due()
{
    long now = lsp::now_ms();
    long next = -1;
    // Keeps the shortest wait seen so far, with -1 meaning none yet. A moment already past counts
    // as 0, because a negative timeout would make poll wait without end. Waits of 120, -5 and 50
    // give 120, then 0, and 0 stays.
    auto sooner = [&](long wait) {
        if (next < 0 || wait < next) next = std::max(0L, wait);
    };
    for (auto& [uri, document] : lsp::documents) {
        if (document.dirty && document.due_ms <= now) start(document);
        else if (document.dirty) sooner(document.due_ms - now);
        // Tested for a dirty document too: it may still have an analysis of its older text
        // running. With a start due in 300 ms and a time limit in 9000 ms, the loop wakes after
        // 300.
        if (document.running.child >= 0) sooner(document.running.deadline_ms - now);
    }
    return static_cast<int>(next);
}

json capabilities()
{
    // A `change` of 2 asks the client for incremental edits, which is why didChange applies a list
    // of changes. The JSON library turns a braced list made up wholly of pairs that begin with a
    // string into an object and other lists into arrays, so the extra braces here matter.
    return {{"textDocumentSync", {{"openClose", true}, {"change", 2}}},
            {"definitionProvider", true},
            {"referencesProvider", true},
            {"hoverProvider", true},
            {"documentSymbolProvider", true},
            {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
            {"completionProvider", {{"triggerCharacters", {"{", "*", ">", "$"}}}}};
}

// The open document a request's params name, analysed if it changed; null if not open.
lsp::document_type* document_of(const json& params)
{
    std::string uri = params.at("textDocument").at("uri").get<std::string>();
    auto found = lsp::documents.find(uri);
    if (found == lsp::documents.end()) return nullptr;
    if (found->second.dirty) start(found->second);
    // The wait of -1 blocks the whole server until this analysis is over, so the answer fits the
    // text as the client last sent it. When nothing is running, progress returns at once.
    progress(found->second, -1);
    return &found->second;
}

// Nothing is sent back for a notification, not even on failure. The fields read with at() must be
// present; a missing one throws, and handle catches it.
void notification(const std::string& method, const json& params)
{
    if (method == "textDocument/didOpen") {
        const json& item = params.at("textDocument");
        lsp::document_type& document = lsp::documents[item.at("uri").get<std::string>()];
        document.uri = item.at("uri").get<std::string>();
        lsp::set_text(document, item.at("text").get<std::string>());
        document.version = item.value("version", 0LL);
        document.dirty = true;
        // Due at once, without the quiet time, so a newly opened document is analysed on the
        // loop's next pass.
        document.due_ms = lsp::now_ms();
    } else if (method == "textDocument/didChange") {
        auto found = lsp::documents.find(params.at("textDocument").at("uri").get<std::string>());
        if (found == lsp::documents.end()) return;
        lsp::document_type& document = found->second;
        // The changes are applied in the order given, because each one's positions refer to the
        // text left by the one before it.
        for (const json& change : params.at("contentChanges"))
            if (!lsp::apply_change(document, change)) std::fputs("narv-lsp: a change that does not fit the text\n", stderr);
        document.version = params["textDocument"].value("version", document.version + 1);
        document.dirty = true;
        // Each change moves the start back again. With the default of 300, changes at 0, 100 and
        // 200 ms lead to one analysis at 500 ms, unless a request needs it sooner.
        document.due_ms = lsp::now_ms() + debounce_ms;
    } else if (method == "textDocument/didClose") {
        std::string uri = params.at("textDocument").at("uri").get<std::string>();
        auto found = lsp::documents.find(uri);
        if (found == lsp::documents.end()) return;
        // The analysis is stopped while its handle still exists, since erasing the entry destroys
        // it. `uri` is a copy, so it can still be used afterwards to send the empty list that
        // clears the editor's findings.
        lsp::cancel_analysis(found->second.running);
        lsp::documents.erase(found);
        lsp::send_notification("textDocument/publishDiagnostics", {{"uri", uri}, {"diagnostics", json::array()}});
    }
    // Everything else ("initialized", "$/cancelRequest", "textDocument/didSave", ...) needs nothing.
}

// The requests about an open document, and what answers each from its params.
struct document_request {
    const char* method;
    json (*answer)(const lsp::document_type& document, const json& params);
};

// The lambdas capture nothing, so they convert to the plain function pointers of `answer`. A new
// request needs a row here and, for clients to use it, an entry in capabilities().
constexpr document_request document_requests[] = {
    {"textDocument/definition",
     [](const lsp::document_type& document, const json& params) {
         return lsp::definition(document, params.value("position", json()));
     }},
    {"textDocument/references",
     [](const lsp::document_type& document, const json& params) {
         // `context` falls back to an empty object and not to null, because value() throws on
         // anything but an object. Without a `context`, declarations are included.
         return lsp::references(document, params.value("position", json()),
                                params.value("context", json::object()).value("includeDeclaration", true));
     }},
    {"textDocument/hover",
     [](const lsp::document_type& document, const json& params) {
         return lsp::hover(document, params.value("position", json()));
     }},
    {"textDocument/completion",
     [](const lsp::document_type& document, const json& params) {
         return lsp::completion(document, params.value("position", json()));
     }},
    {"textDocument/documentSymbol",
     [](const lsp::document_type& document, const json&) { return lsp::document_symbols(document); }},
    {"textDocument/codeAction",
     [](const lsp::document_type& document, const json& params) {
         return lsp::code_actions(document, params.value("range", json()));
     }},
};

// Answer a request; false for a method the server does not know.
bool request(const json& id, const std::string& method, const json& params)
{
    if (method == "initialize") {
        initialized = true;
        lsp::send_result(id, {{"capabilities", capabilities()},
                              {"serverInfo", {{"name", "narv-lsp"}, {"version", NARV_VERSION}}}});
        return true;
    }
    if (method == "shutdown") {
        shutting_down = true;
        lsp::send_result(id, nullptr);
        return true;
    }
    const document_request* found = nullptr;
    for (const document_request& entry : document_requests)
        if (method == entry.method) found = &entry;
    if (!found) return false;
    // Looked up only after the method is known to be in the table, so an unknown method gets its
    // own error and starts no analysis.
    lsp::document_type* document = document_of(params);
    if (!document) {
        lsp::send_error(id, lsp::invalid_params, "the document is not open");
        return true;
    }
    lsp::send_result(id, found->answer(*document, params));
    return true;
}

// Handle one message's content. Returns false when the client said "exit".
bool handle(const std::string& content, int& exit_status)
{
    // The `false` makes the parser return a discarded value instead of throwing, as this call
    // stands outside the try block below. The id cannot be known then, so the error carries null.
    json message = json::parse(content, nullptr, false);
    if (message.is_discarded()) {
        lsp::send_error(nullptr, lsp::parse_error, "the message is not JSON");
        return true;
    }
    // Stays null when there is no id, which also counts as valid here; `is_request` below tells an
    // absent id from one given as null. An id of another type, such as an object, is not echoed:
    // the error carries null in its place.
    json id = message.is_object() && message.contains("id") ? message["id"] : json();
    bool valid_id = id.is_null() || id.is_string() || id.is_number_integer();
    if (!message.is_object() || message.value("jsonrpc", json()) != "2.0" || !valid_id ||
        (message.contains("method") && !message["method"].is_string())) {
        lsp::send_error(valid_id ? id : json(), lsp::invalid_request, "not a JSON-RPC 2.0 request or notification");
        return true;
    }
    if (!message.contains("method")) return true;   // a response to nothing the server asked
    std::string method = message["method"];
    bool is_request = message.contains("id");
    json params = message.value("params", json::object());
    // Tested before the two state checks, so `exit` ends the server in any state, even before
    // `initialize`.
    if (method == "exit") {
        exit_status = shutting_down ? status_clean : status_trouble;
        return false;
    }
    if (is_request && !initialized && method != "initialize") {
        lsp::send_error(id, lsp::server_not_initialized, "the server is not initialized yet");
        return true;
    }
    if (is_request && shutting_down) {
        lsp::send_error(id, lsp::invalid_request, "the server is shutting down");
        return true;
    }
    // Missing or mistyped fields surface as exceptions of the JSON library, so the handlers need
    // no checks of their own. A request gets them back as an error; for a notification they go to
    // standard error, since standard output carries only protocol messages.
    try {
        if (!is_request) notification(method, params);
        else if (!request(id, method, params))
            lsp::send_error(id, lsp::method_not_found, "no method " + method);
    } catch (const json::exception& problem) {
        if (is_request) lsp::send_error(id, lsp::invalid_params, std::string("invalid params: ") + problem.what());
        else std::fprintf(stderr, "narv-lsp: %s: invalid params: %s\n", method.c_str(), problem.what());
    }
    return true;
}

// The fixed words of the language by their kind, as JSON, for the editors' syntax files.
void write_words()
{
    // Starts as null; the first use of a key makes it an object, and the first push_back makes
    // that key's value an array. A list with no entries would leave its key out.
    json words;
    for (const loader::keyword_type& keyword : loader::keyword_list()) words["keywords"].push_back(keyword.name);
    for (const interpreter::command_type& command : interpreter::command_list()) words["commands"].push_back(command.name);
    for (const interpreter::block_word_type& block : interpreter::block_word_list()) words["blocks"].push_back(block.name);
    for (const world::named_value& entry : world::attribute_list()) words["attributes"].push_back(entry.name);
    for (const world::named_value& entry : world::direction_list()) words["directions"].push_back(entry.name);
    for (const world::named_value& entry : world::element_list()) words["elements"].push_back(entry.name);
    std::printf("%s\n", words.dump(2).c_str());
}

// `name` includes the `=`, so the number starts right after it. False means either another option
// or a value that does not parse, and `value` is then unchanged; main reports both as an unknown
// option. Fractions are cut after scaling: 2.5 becomes 2500 with a scale of 1000, but 2 with a
// scale of 1.
bool number_option(const char* argument, const char* name, int& value, int scale)
{
    std::size_t length = std::strlen(name);
    if (std::strncmp(argument, name, length) != 0) return false;
    char* end = nullptr;
    double number = std::strtod(argument + length, &end);
    // Rejects an empty value and trailing characters, as in `300ms`. The upper bound keeps the
    // scaled result within an int: 1000000 times 1000 is 1000000000.
    if (end == argument + length || *end != '\0' || number < 0 || number > 1e6) return false;
    value = static_cast<int>(number * scale);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (tools::answer_help_or_version(argc, argv, "narv-lsp", usage_line, help_details)) return status_clean;
    for (int index = 1; index < argc; index++) {
        const char* argument = argv[index];
        if (std::strcmp(argument, "--words") == 0) {
            write_words();
            return status_clean;
        }
        if (std::strcmp(argument, "--stdio") == 0) continue;   // what some clients always pass
        if (!number_option(argument, "--debounce=", debounce_ms, 1) &&
            !number_option(argument, "--time-limit=", time_limit_ms, 1000)) {
            std::fprintf(stderr, "narv-lsp: unknown option %s\n", argument);
            std::fputs(usage_line, stderr);
            return status_usage;
        }
    }
    // With the signal ignored, writing to a pipe whose reader has gone returns an error instead of
    // killing the process.
    signal(SIGPIPE, SIG_IGN);

    // Holds unless handle sees `exit`, so input that ends without one gives status 1.
    int exit_status = status_trouble;
    for (;;) {
        // Take in everything the client has sent before analysing what is due, so that a
        // burst of changes is analysed once.
        while (!lsp::frame_ready()) {
            int wait = start_due();
            // Rebuilt on each pass because analyses come and go. Standard input must stay first,
            // as `waiting[0]` is tested below.
            std::vector<pollfd> waiting = {{lsp::input_descriptor(), POLLIN, 0}};
            for (auto& [uri, document] : lsp::documents)
                if (document.running.child >= 0) waiting.push_back({document.running.channel, POLLIN, 0});
            // Tests for any event, not just POLLIN, so that a hang-up also leads to a read and the
            // end of input is noticed.
            if (poll(waiting.data(), waiting.size(), wait) > 0 && waiting[0].revents != 0) lsp::fill_input();
            // Run even when poll timed out or was interrupted, so an analysis that sent nothing is
            // still looked at when its time limit passes.
            for (auto& [uri, document] : lsp::documents) progress(document, 0);
        }
        lsp::frame taken = lsp::read_frame();
        if (taken.status == lsp::frame_status::end_of_input) break;
        // The faulty frames below are answered with a null id, as no id was read, and the loop
        // goes on: read_frame has arranged for their bytes to be dropped.
        if (taken.status == lsp::frame_status::bad_header) {
            lsp::send_error(nullptr, lsp::parse_error, "a header without a Content-Length");
            continue;
        }
        if (taken.status == lsp::frame_status::header_too_long) {
            lsp::send_error(nullptr, lsp::parse_error, "a header longer than the server takes");
            continue;
        }
        if (taken.status == lsp::frame_status::too_long) {
            lsp::send_error(nullptr, lsp::invalid_request, "a message longer than the server takes");
            continue;
        }
        if (!handle(taken.content, exit_status)) break;
    }
    return exit_status;
}
