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

namespace lsp {

namespace {

std::string input;                            // bytes read and not yet taken as a message
bool input_ended = false;                     // standard input reached its end
std::size_t discarding = 0;                   // bytes still to drop of a message too long

constexpr const char* header_end = "\r\n\r\n";

// Drop what is left of a message too long to keep, as far as it has arrived.
void drop_discarded()
{
    std::size_t dropped = std::min(discarding, input.size());
    input.erase(0, dropped);
    discarding -= dropped;
}

// The value of the Content-Length field of a header block, or -1 when it has none that is
// a plain decimal number.
long long content_length(const std::string& header)
{
    static constexpr std::string_view field = "content-length:";
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find("\r\n", start);
        if (end == std::string::npos) end = header.size();
        std::string line = header.substr(start, end - start);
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
        if (static_cast<std::size_t>(got) < sizeof block) break;
    }
    return true;
}

bool frame_ready()
{
    drop_discarded();
    if (discarding > 0) return input_ended;
    std::size_t end = input.find(header_end);
    if (end == std::string::npos) return input_ended;
    long long length = content_length(input.substr(0, end));
    if (length < 0 || static_cast<std::size_t>(length) > message_capacity) return true;
    return input.size() >= end + 4 + static_cast<std::size_t>(length) || input_ended;
}

frame read_frame()
{
    frame taken;
    std::size_t end = input.find(header_end);
    if (discarding > 0 || end == std::string::npos) return taken;
    long long length = content_length(input.substr(0, end));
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
