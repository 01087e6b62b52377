// protocol.cpp: framed JSON-RPC messages read from standard input and written to standard
// output.
#include "lsp/protocol.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace lsp {

namespace {

std::string input;                            // bytes read and not yet taken as a message
bool input_ended = false;                     // standard input reached its end
std::size_t discarding = 0;                   // bytes still to drop of a message too long
bool skipping_header = false;                 // dropping a header block too long, to its end
bool skipping_line = false;                   // of that block, dropping a line too long
long long skipped_length = -1;                // of that block, the Content-Length its lines
                                              // that fit gave, for the body to drop after it

constexpr std::string_view header_end = "\r\n\r\n";

// The value of the Content-Length field of a header block, or -1 when it has none that is
// a plain decimal number.
long long content_length(std::string_view header)
{
    static constexpr std::string_view field = "content-length:";
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find("\r\n", start);
        if (end == std::string::npos) end = header.size();
        std::string_view line = header.substr(start, end - start);
        start = end + 2;
        if (line.size() < field.size()) continue;
        bool matches = true;
        for (std::size_t index = 0; index < field.size(); index++)
            if (std::tolower(static_cast<unsigned char>(line[index])) != field[index]) matches = false;
        if (!matches) continue;
        std::size_t digits = line.find_first_not_of(" \t", field.size());
        if (digits == std::string::npos) return -1;
        std::size_t last = line.find_last_not_of(" \t");
        long long value = -1;
        auto [stop, problem] = std::from_chars(line.data() + digits, line.data() + last + 1, value);
        if (problem != std::errc() || stop != line.data() + last + 1 || value < 0) return -1;
        return value;
    }
    return -1;
}

// Take the lines of a header block too long to keep, as far as they have arrived, noting the
// Content-Length of a line that fits; true at the block's blank line. A line too long is
// dropped as it arrives (but for a last '\r', which may begin its end), so what is held stays
// within a line.
bool skip_header_lines()
{
    std::size_t start = 0;  // of the line not yet taken; the lines before it are erased at once
    for (;;) {
        std::size_t end = input.find("\r\n", start);
        if (end == std::string::npos) {
            if (input.size() - start > header_line_capacity + 1) {
                skipping_line = true;
                start = input.size() - 1;
            }
            input.erase(0, start);
            return false;
        }
        std::string_view line(input.data() + start, end - start);
        start = end + 2;
        if (skipping_line || line.size() > header_line_capacity) {
            skipping_line = false;
            continue;
        }
        if (line.empty()) {
            input.erase(0, start);
            return true;
        }
        if (long long length = content_length(line); length >= 0) skipped_length = length;
    }
}

// Drop what is left of a message too long to keep, and of a header block too long to keep
// with the body its Content-Length gives, as far as they have arrived, so that reading goes on
// at the next message.
void drop_discarded()
{
    for (;;) {
        std::size_t dropped = std::min(discarding, input.size());
        input.erase(0, dropped);
        discarding -= dropped;
        if (discarding > 0 || !skipping_header || !skip_header_lines()) return;
        skipping_header = false;
        if (skipped_length > 0) discarding = static_cast<std::size_t>(skipped_length);
    }
}

// True when the header block at the front of the input, as far as it has arrived, keeps to
// header_line_capacity and header_lines_capacity.
bool header_fits()
{
    std::size_t limit = header_lines_capacity * (header_line_capacity + 2) + 2;
    std::string_view header(input.data(), std::min(input.size(), limit));
    std::size_t end = header.find(header_end);
    if (end != std::string::npos) header = header.substr(0, end);
    std::size_t lines = 0;
    for (std::size_t start = 0;; lines++) {
        std::size_t line_end = header.find("\r\n", start);
        std::size_t length = (line_end == std::string::npos ? header.size() : line_end) - start;
        if (line_end == std::string::npos && header.ends_with('\r')) length--;  // its end arriving
        if (length > header_line_capacity || (length > 0 && lines >= header_lines_capacity)) return false;
        if (line_end == std::string::npos) return true;
        start = line_end + 2;
    }
}

}  // namespace

int input_descriptor()
{
    return STDIN_FILENO;
}

bool fill_input()
{
    if (input_ended) return false;
    pollfd waiting{STDIN_FILENO, POLLIN, 0};
    while (poll(&waiting, 1, 0) > 0) {
        char block[65536];
        ssize_t got = read(STDIN_FILENO, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            input_ended = true;
            return false;
        }
        input.append(block, static_cast<std::size_t>(got));
        drop_discarded();
        // A header that outgrows its bounds is answered before more of it is read.
        if (discarding == 0 && !skipping_header && !header_fits()) break;
        if (static_cast<std::size_t>(got) < sizeof block) break;
    }
    return true;
}

bool frame_ready()
{
    drop_discarded();
    if (discarding > 0 || skipping_header) return input_ended;
    if (!header_fits()) return true;
    std::size_t end = input.find(header_end);
    if (end == std::string::npos) return input_ended;
    long long length = content_length(std::string_view(input).substr(0, end));
    if (length < 0 || static_cast<std::size_t>(length) > message_capacity) return true;
    return input.size() >= end + 4 + static_cast<std::size_t>(length) || input_ended;
}

frame read_frame()
{
    frame taken;
    if (discarding > 0 || skipping_header) return taken;
    if (!header_fits()) {
        skipping_header = true;
        skipped_length = -1;
        drop_discarded();
        taken.status = frame_status::header_too_long;
        return taken;
    }
    std::size_t end = input.find(header_end);
    if (end == std::string::npos) return taken;
    long long length = content_length(std::string_view(input).substr(0, end));
    if (length < 0) {
        input.erase(0, end + 4);
        taken.status = frame_status::bad_header;
        return taken;
    }
    std::size_t size = static_cast<std::size_t>(length);
    if (size > message_capacity) {
        input.erase(0, end + 4);
        discarding = size;
        drop_discarded();
        taken.status = frame_status::too_long;
        return taken;
    }
    if (input.size() < end + 4 + size) return taken;  // cut short by the end of input
    taken.status = frame_status::message;
    taken.content = input.substr(end + 4, size);
    input.erase(0, end + 4 + size);
    return taken;
}

void send(const nlohmann::json& message)
{
    std::string content = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string header = "Content-Length: " + std::to_string(content.size()) + "\r\n\r\n";
    std::fwrite(header.data(), 1, header.size(), stdout);
    std::fwrite(content.data(), 1, content.size(), stdout);
    std::fflush(stdout);
}

void send_result(const nlohmann::json& id, const nlohmann::json& result)
{
    send({{"jsonrpc", "2.0"}, {"id", id}, {"result", result}});
}

void send_error(const nlohmann::json& id, int code, const std::string& text)
{
    send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", text}}}});
}

void send_notification(const std::string& method, const nlohmann::json& params)
{
    send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
}

}  // namespace lsp
