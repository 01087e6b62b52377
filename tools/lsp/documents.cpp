// documents.cpp: the open documents' text, edited as the editor edits it.
#include "lsp/documents.h"

namespace lsp {

// Keeps each open document's UTF-8 text with the byte offset of every line, and converts between
// bytes and the protocol's UTF-16 columns. An edit goes through apply_change, which turns its two
// positions into offsets and hands the new text to set_text, so the line starts are rebuilt with
// it. index_occurrences works on the analysis instead and must run again when that is replaced,
// since its tables hold positions in the analysis's arrays.
std::map<std::string, document_type> documents;

namespace {

// The length in bytes of the UTF-8 sequence that begins with `lead`; a stray byte counts 1.
int sequence_length(unsigned char lead)
{
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The byte offset in the text of a protocol position, or npos when it is no position; a line
// past the last stands for the end of the text.
std::size_t offset_of(const document_type& document, const nlohmann::json& position)
{
    // value() throws on anything but an object, hence the first test; a missing member becomes
    // null and fails the integer test.
    if (!position.is_object() || !position.value("line", nlohmann::json()).is_number_integer() ||
        !position.value("character", nlohmann::json()).is_number_integer())
        return std::string::npos;
    long line = position["line"].get<long>();
    long character = position["character"].get<long>();
    if (line < 0 || character < 0) return std::string::npos;
    if (line >= static_cast<long>(document.line_starts.size())) return document.text.size();
    return document.line_starts[static_cast<std::size_t>(line)] +
           static_cast<std::size_t>(byte_column(line_text(document, line), character));
}

}  // namespace

void set_text(document_type& document, std::string text)
{
    document.text = std::move(text);
    // Even an empty text has one line, starting at 0; "a\n" has two, at 0 and 2.
    document.line_starts.assign(1, 0);
    for (std::size_t index = 0; index < document.text.size(); index++)
        if (document.text[index] == '\n') document.line_starts.push_back(index + 1);
}

bool apply_change(document_type& document, const nlohmann::json& change)
{
    if (!change.is_object() || !change.contains("text") || !change["text"].is_string()) return false;
    const std::string& inserted = change["text"].get_ref<const std::string&>();
    if (!change.contains("range")) {
        set_text(document, inserted);
        return true;
    }
    const nlohmann::json& range = change["range"];
    if (!range.is_object()) return false;
    std::size_t start = offset_of(document, range.value("start", nlohmann::json()));
    std::size_t end = offset_of(document, range.value("end", nlohmann::json()));
    // Both offsets refer to the old text, and a rejected change leaves it untouched. In "ab\ncd",
    // replacing (0,1) to (1,1) by "X" cuts bytes 1 to 4 and gives "aXd".
    if (start == std::string::npos || end == std::string::npos || end < start) return false;
    std::string text = document.text;
    text.replace(start, end - start, inserted);
    set_text(document, std::move(text));
    return true;
}

std::string_view line_text(const document_type& document, long line)
{
    if (line < 0 || line >= static_cast<long>(document.line_starts.size())) return {};
    std::size_t start = document.line_starts[static_cast<std::size_t>(line)];
    std::size_t end = document.text.find('\n', start);
    if (end == std::string::npos) end = document.text.size();
    if (end > start && document.text[end - 1] == '\r') end--;
    // The view points into `text`, so it must not be kept across a set_text.
    return std::string_view(document.text).substr(start, end - start);
}

long utf16_column(std::string_view line, long byte)
{
    long units = 0;
    for (std::size_t index = 0; index < line.size() && static_cast<long>(index) < byte;) {
        int length = sequence_length(static_cast<unsigned char>(line[index]));
        units += length == 4 ? 2 : 1;
        index += static_cast<std::size_t>(length);
    }
    return units;
}

long byte_column(std::string_view line, long utf16)
{
    long units = 0;
    std::size_t index = 0;
    // A column inside a surrogate pair moves on to the end of that character: in "a😀b", columns 2
    // and 3 both give byte 5.
    while (index < line.size() && units < utf16) {
        int length = sequence_length(static_cast<unsigned char>(line[index]));
        units += length == 4 ? 2 : 1;
        // A sequence cut short by the end of the line must not carry the index past it.
        index = std::min(line.size(), index + static_cast<std::size_t>(length));
    }
    return static_cast<long>(index);
}

void index_occurrences(document_type& document)
{
    // Cleared before the test, so an unfinished analysis leaves no entries of the previous one
    // behind.
    document.occurrences_of.clear();
    document.occurrences_on.clear();
    document.symbol_at.clear();
    if (!document.analysis.finished) return;
    const nlohmann::json& symbols = document.analysis.data["symbols"];
    // emplace keeps the first symbol when a key comes twice.
    for (std::size_t index = 0; index < symbols.size(); index++)
        document.symbol_at.emplace(symbols[index]["key"].get<std::string>(), index);
    const nlohmann::json& occurrences = document.analysis.data["occurrences"];
    for (std::size_t index = 0; index < occurrences.size(); index++) {
        const nlohmann::json& entry = occurrences[index];
        document.occurrences_of[entry[3].get<std::string>()].push_back(index);
        document.occurrences_on[entry[0].get<long>()].push_back(index);
    }
}

}  // namespace lsp
