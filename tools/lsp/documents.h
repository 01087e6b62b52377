// documents.h: the documents the editor has open, their unsaved text and their last analysis.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"

namespace lsp {

struct document_type {
    std::string uri;
    std::string text;                         // as the editor holds it, saved or not
    long long version = 0;                    // the editor's version of `text`
    std::vector<std::size_t> line_starts;     // byte where each line of `text` begins
    bool dirty = true;                        // `text` changed since the last analysis
    long due_ms = 0;                          // when a dirty document is analysed
    analysis_type analysis;                   // of the text as it was at the last analysis
    long long analysed_version = 0;           // the version of the analysis under way, or the last
    running_analysis running;                 // the analysis under way, if any
    std::unordered_map<std::string, std::vector<std::size_t>> occurrences_of;  // key -> entries
    std::unordered_map<long, std::vector<std::size_t>> occurrences_on;         // line -> entries
    std::unordered_map<std::string, std::size_t> symbol_at;                   // key -> symbol
};

// The open documents by their URI.
extern std::map<std::string, document_type> documents;

// Replace the text of `document` (and its line starts).
void set_text(document_type& document, std::string text);

// Apply one entry of a didChange's contentChanges: a range and its new text, or the whole
// text. False when the change does not fit the document.
bool apply_change(document_type& document, const nlohmann::json& change);

// Line `line` of the document (from 0), without its line ending; empty past the end.
std::string_view line_text(const document_type& document, long line);

// A byte column of a line as the protocol counts it (UTF-16 code units), and back.
long utf16_column(std::string_view line, long byte);
long byte_column(std::string_view line, long utf16);

// Index the symbols of the document's analysis by key and its occurrences by key and by line.
void index_occurrences(document_type& document);

}  // namespace lsp
