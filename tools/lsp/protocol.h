// protocol.h: the messages of the language server protocol over standard input and output:
// the Content-Length framing and the JSON-RPC envelopes.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace lsp {

// The JSON-RPC error codes the server answers with.
constexpr int parse_error = -32700;
constexpr int invalid_request = -32600;
constexpr int method_not_found = -32601;
constexpr int invalid_params = -32602;
constexpr int server_not_initialized = -32002;

constexpr std::size_t message_capacity = 64 * 1024 * 1024;  // bytes of one message's content
constexpr std::size_t header_line_capacity = 8 * 1024;      // bytes of one header line
constexpr std::size_t header_lines_capacity = 32;           // lines of one header block

// What the reader made of the next framed message.
enum class frame_status { message, bad_header, header_too_long, too_long, end_of_input };

struct frame {
    frame_status status = frame_status::end_of_input;
    std::string content;                      // the message's bytes, for frame_status::message
};

// True when a whole message (or the end of input) can be taken without blocking.
bool frame_ready();

// Take the next message of what standard input has sent, once frame_ready() holds; the end
// of input when what is left is no whole message. A header block without a usable
// Content-Length is consumed and reported as bad_header. One with a line over
// header_line_capacity or more lines than header_lines_capacity is reported as
// header_too_long as soon as it has them, and its rest is dropped as it arrives, to the
// end of the block; content over message_capacity is read and dropped, reported as too_long.
frame read_frame();

// Read whatever standard input holds now, without blocking; false at the end of input.
bool fill_input();

// The descriptor the reader waits on.
int input_descriptor();

// Write one message with its header to standard output.
void send(const nlohmann::json& message);

void send_result(const nlohmann::json& id, const nlohmann::json& result);
void send_error(const nlohmann::json& id, int code, const std::string& text);
void send_notification(const std::string& method, const nlohmann::json& params);

}  // namespace lsp
