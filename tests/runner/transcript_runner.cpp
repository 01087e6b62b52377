// narv_transcript: runs one end-to-end case file (.t) against the narv binary.
//
//     narv_transcript NARV_BINARY CASE_FILE
//
// The case file lays out a working directory (game.narv, narv.conf, extra files), the
// arguments, the standard input, and what must come out: standard output, exit status
// and files left behind. Exit status: 0 pass, 1 failure, 2 malformed case file.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Turns the text of a case file into sections, the sections into one Case, runs the binary once in
// a temporary directory and compares what came out with what the Case expects. main chains
// split_sections, build_case and run_case; run_case lays out the files, hands over to run_narv and
// reports mismatches through print_diff. Decoding is finished before the temporary directory is
// created. A CaseError thrown along the way reaches main and becomes status 2, while a
// std::exception becomes status 1.
constexpr auto kTimeLimit = std::chrono::seconds(10);
constexpr rlim_t kFileSizeLimit = rlim_t{256} << 20;    // bytes narv may write to one file
// Bounds a directive's count, the size of one "@string" line and the total text of an expanded
// section.
constexpr std::size_t kExpandLimit = std::size_t{256} << 20;
constexpr std::size_t kStderrShown = 64 << 10;
constexpr std::size_t kDiffLinesShown = 400;
constexpr std::size_t kDiffContext = 3;

// ---------------------------------------------------------------------------------------
// Case file

// A defect in the case file itself; reported with its line and exit status 2.
struct CaseError {
    // main prints the number only when it is positive.
    int line;
    std::string message;
};

struct Line {
    // Survives expansion: each line made by a directive carries the directive's number, so later
    // escape errors still point into the case file.
    int number;          // line in the case file it came from
    std::string text;    // including its line feed, if it had one
};

struct Section {
    std::string name;
    // Also set for "bundled", where it is relative to the games folder of the repository instead
    // of the working directory.
    std::string path;    // for "file" and "after"
    int line = 0;        // the marker line
    // Applied by section_text after decoding, so it has no effect on "args", which is read line by
    // line.
    bool noeol = false;
    bool escaped = false;
    bool expand = false;
    std::vector<Line> content;
};

struct LaidFile {
    std::string path;
    std::string content;
    int line;    // its marker
};

struct Case {
    std::vector<LaidFile> files;    // game.narv, narv.conf and every "file" section
    // Unset means there was no "args" section and run_case passes "game.narv"; an empty vector
    // means the section was there and narv gets no arguments.
    std::optional<std::vector<std::string>> args;
    std::string input;
    std::string output;
    int status = 0;
    std::vector<std::pair<std::string, std::string>> after;    // path, content
};

// The carriage return counts as blank so that a marker line ending in CR LF still parses. The line
// feed does not count: callers strip it or turn it into a space first.
bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::vector<std::string> split_words(const std::string& s)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_blank(s[i])) ++i;
        std::size_t start = i;
        while (i < s.size() && !is_blank(s[i])) ++i;
        // Trailing blanks leave i equal to start, and this test keeps them from adding an empty
        // word.
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

std::string without_line_feed(const std::string& s)
{
    return !s.empty() && s.back() == '\n' ? s.substr(0, s.size() - 1) : s;
}

// Paths in a case are relative to the working directory and stay inside it.
std::string checked_path(const std::string& path, int line)
{
    fs::path p(path);
    if (p.is_absolute()) throw CaseError{line, "path '" + path + "' must be relative"};
    // Looks at the path as written, before normalising, because lexically_normal would fold
    // "a/../b" into "b" and hide the "..".
    for (const auto& part : p) {
        if (part == "..") throw CaseError{line, "path '" + path + "' must not contain '..'"};
    }
    std::string normal = p.lexically_normal().generic_string();
    // "dir/" keeps its slash when normalised and "./" becomes ".", so both are refused here. The
    // normalised form is returned so that "./game.narv" and "game.narv" count as one path in
    // build_case.
    if (normal.empty() || normal == "." || normal.back() == '/') {
        throw CaseError{line, "path '" + path + "' does not name a file"};
    }
    return normal;
}

// A marker is "=== NAME [PATH] [FLAGS...]" with one of the known names right after "=== ".
// Returns nothing for any other line, which is then content.
std::optional<Section> parse_marker(const std::string& text, int line)
{
    static const std::set<std::string> names = {"game",  "bundled", "config", "file",  "args",
                                                "input", "output",  "status", "after"};
    std::string body = without_line_feed(text);
    if (body.rfind("=== ", 0) != 0) return std::nullopt;
    std::string rest = body.substr(4);
    // Guarantees at least one word, so words[0] below exists. It also makes "===" followed by two
    // spaces plain content.
    if (rest.empty() || is_blank(rest[0])) return std::nullopt;
    std::vector<std::string> words = split_words(rest);
    if (!names.count(words[0])) return std::nullopt;

    Section section;
    section.name = words[0];
    section.line = line;
    std::size_t next = 1;
    // The path is a single word: in "=== file my file.txt" the path is "my", and "file.txt" is
    // then rejected as an unknown flag.
    if (section.name == "file" || section.name == "after" || section.name == "bundled") {
        if (words.size() < 2) throw CaseError{line, "'=== " + section.name + "' needs a PATH"};
        section.path = checked_path(words[1], line);
        next = 2;
    }
    for (; next < words.size(); ++next) {
        const std::string& flag = words[next];
        if (flag == "noeol") section.noeol = true;
        else if (flag == "escaped") section.escaped = true;
        else if (flag == "expand") section.expand = true;
        else throw CaseError{line, "unknown flag '" + flag + "' on section '" + section.name + "'"};
    }
    return section;
}

std::vector<Section> split_sections(const std::string& data)
{
    std::vector<Section> sections;
    std::size_t pos = 0;
    int number = 0;
    while (pos < data.size()) {
        std::size_t end = data.find('\n', pos);
        // Makes end point one past the line feed, so the feed stays with its line: "a\nb" gives
        // "a\n" and "b".
        end = end == std::string::npos ? data.size() : end + 1;
        Line line{++number, data.substr(pos, end - pos)};
        pos = end;
        // Markers are recognised in the raw text, before any decoding. Content that must itself
        // read "=== game" can therefore be written as "\x3D== game" in an "escaped" section.
        if (auto marker = parse_marker(line.text, line.number)) {
            sections.push_back(std::move(*marker));
        } else if (!sections.empty()) {
            sections.back().content.push_back(std::move(line));
        }
        // Lines before the first marker are the description.
    }
    return sections;
}

// "@repeat N TEXT" and "@string N TEXT": N is a decimal count, TEXT the rest of the line.
bool parse_directive(const std::string& body, const std::string& keyword, int line,
                     std::size_t& count, std::string& text)
{
    // False means plain text and leaves count and text untouched; a line that has the keyword but
    // a bad count throws instead.
    if (body.rfind(keyword, 0) != 0) return false;
    std::size_t i = keyword.size();
    if (i < body.size() && body[i] != ' ') return false;    // "@repeated" is plain text
    // Steps over the space. For a bare "@repeat" this puts i one past the end, the loop does not
    // run, and the i == digits test below reports the missing count.
    std::size_t digits = ++i;
    count = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
        count = count * 10 + static_cast<std::size_t>(body[i] - '0');
        // Checked after each digit, so a long row of digits is refused before count can overflow.
        if (count > kExpandLimit) throw CaseError{line, keyword + " count is too large"};
        ++i;
    }
    if (i == digits || (i < body.size() && body[i] != ' ')) {
        throw CaseError{line, keyword + " needs a decimal count: '" + keyword + " N TEXT'"};
    }
    // Drops just the one space after the count; further spaces belong to TEXT. Without TEXT the
    // result is empty, so "@repeat 3" makes three blank lines.
    text = i < body.size() ? body.substr(i + 1) : std::string();
    return true;
}

std::vector<Line> expand_lines(const std::vector<Line>& lines)
{
    std::vector<Line> out;
    std::size_t total = 0;
    // Sole way into out, so the limit covers the whole section and not just one directive.
    auto emit = [&](int number, std::string text) {
        total += text.size();
        if (total > kExpandLimit) throw CaseError{number, "expansion is larger than 256 MiB"};
        out.push_back(Line{number, std::move(text)});
    };
    for (const Line& line : lines) {
        std::string body = without_line_feed(line.text);
        std::size_t count = 0;
        std::string text;
        if (parse_directive(body, "@repeat", line.number, count, text)) {
            // "@repeat 3 say {n}" gives the lines "say 1", "say 2" and "say 3"; a count of 0 gives
            // no line.
            for (std::size_t n = 1; n <= count; ++n) {
                std::string copy;
                std::size_t from = 0;
                // Copies the text between placeholders and resumes 3 characters on, the length of
                // "{n}". The search runs over text, not copy, so inserted digits are not scanned
                // again.
                for (std::size_t at; (at = text.find("{n}", from)) != std::string::npos; from = at + 3) {
                    copy.append(text, from, at - from);
                    copy += std::to_string(n);
                }
                copy.append(text, from, std::string::npos);
                emit(line.number, copy + "\n");
            }
        } else if (parse_directive(body, "@string", line.number, count, text)) {
            // Compares by division because the product could overflow, and does so before reserve
            // so that an oversized request allocates nothing. The test for 0 protects the
            // division.
            if (count != 0 && text.size() > kExpandLimit / count) {
                throw CaseError{line.number, "expansion is larger than 256 MiB"};
            }
            std::string repeated;
            repeated.reserve(text.size() * count + 1);
            for (std::size_t n = 0; n < count; ++n) repeated += text;
            // Unlike "@repeat 0", "@string 0" still produces one empty line.
            emit(line.number, repeated + "\n");
        } else {
            emit(line.number, line.text);
        }
    }
    return out;
}

// The -1 for a non-digit is also what unescape uses when the text ends too early, so both cases
// meet in one error.
int hex_digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string unescape(const std::string& text, int line)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Treats the end of the text like a line feed, so a trailing backslash gives the same
        // error whether or not the caller has stripped the feed, as the "args" branch of
        // build_case does.
        char c = i + 1 < text.size() ? text[i + 1] : '\n';
        switch (c) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        case 'x': {
            int high = i + 2 < text.size() ? hex_digit(text[i + 2]) : -1;
            int low = i + 3 < text.size() ? hex_digit(text[i + 3]) : -1;
            if (high < 0 || low < 0) throw CaseError{line, "'\\x' needs two hex digits"};
            // "\x1B" gives 1 * 16 + 11 = 27.
            out += static_cast<char>(high * 16 + low);
            // Skips the two digits; the ++i after the switch skips the letter and the loop's own
            // step the backslash, four characters in all.
            i += 2;
            break;
        }
        case '\n': throw CaseError{line, "backslash at the end of a line (write '\\\\')"};
        default: throw CaseError{line, std::string("unknown escape '\\") + c + "'"};
        }
        ++i;
    }
    return out;
}

// Content lines after "expand" and "escaped"; "noeol" is up to the caller.
std::vector<Line> decoded_lines(const Section& section)
{
    // Expansion comes first, so escapes inside a directive's TEXT are decoded in each copy:
    // "@string 3 \x41" becomes "AAA". It also means that decoded text is not searched for
    // directives.
    std::vector<Line> lines = section.expand ? expand_lines(section.content) : section.content;
    if (section.escaped) {
        for (Line& line : lines) line.text = unescape(line.text, line.number);
    }
    return lines;
}

std::string section_text(const Section& section)
{
    std::string text;
    for (const Line& line : decoded_lines(section)) text += line.text;
    // Removes one line feed at most, so content that ends in a blank line still ends in a line
    // feed afterwards.
    if (section.noeol && !text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

int parse_status(const Section& section)
{
    std::string text = section_text(section);
    // Line feeds become blanks so that empty lines around the number do not matter.
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    std::vector<std::string> words = split_words(text);
    if (words.size() != 1) throw CaseError{section.line, "status must be one decimal number"};
    const std::string& word = words[0];
    int value = 0;
    for (char c : word) {
        // Testing value before it is multiplied keeps it at 2559 or less. For "2560" the loop
        // throws at the last digit, when value is 256; "256" gets through the loop and is caught
        // by the test after it.
        if (c < '0' || c > '9' || value > 255) {
            throw CaseError{section.line, "bad status '" + word + "': expected 0..255"};
        }
        value = value * 10 + (c - '0');
    }
    if (value > 255) throw CaseError{section.line, "bad status '" + word + "': expected 0..255"};
    return value;
}

// Declared ahead of its definition because bundled_game needs it.
std::optional<std::string> read_file(const fs::path& path);

// The repository holds the case: the parent of the nearest folder named "tests" above it.
fs::path repository_root(const std::string& case_path)
{
    // Made absolute first, so that a bare "x.t" still has parents to climb.
    fs::path dir = fs::absolute(case_path).lexically_normal().parent_path();
    // For /r/tests/e2e/a.t the climb starts at /r/tests/e2e, matches at /r/tests and returns /r.
    // Reaching the root without a match gives an empty path, which bundled_game reports.
    for (fs::path at = dir; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        if (at.filename() == "tests") return at.parent_path();
    }
    return {};
}

// "=== bundled NAME": game.narv becomes a copy of games/NAME of the repository.
std::string bundled_game(const Section& section, const std::string& case_path)
{
    // Blank lines are let through, since a case may leave one before the next marker.
    for (const Line& line : section.content) {
        if (without_line_feed(line.text).find_first_not_of(" \t\r") != std::string::npos) {
            throw CaseError{line.number, "'=== bundled' takes no content"};
        }
    }
    fs::path root = repository_root(case_path);
    if (root.empty()) throw CaseError{section.line, "the case file is not inside a 'tests' folder"};
    std::optional<std::string> data = read_file(root / "games" / section.path);
    if (!data) throw CaseError{section.line, "cannot read games/" + section.path};
    return *data;
}

Case build_case(const std::vector<Section>& sections, const std::string& case_path)
{
    Case c;
    std::set<std::string> seen;                 // one-off sections
    std::map<std::string, int> written;         // paths laid out before the run
    // Kept apart from written because one path may be both laid out before the run and compared
    // after it.
    std::set<std::string> checked;              // "after" paths
    auto claim_path = [&](const std::string& path, int line) {
        // emplace keeps the existing entry, so it->second is the line of the first claim. "game",
        // "bundled" and "=== file game.narv" all claim the same path, and any two of them collide
        // here.
        auto [it, fresh] = written.emplace(path, line);
        if (!fresh) {
            throw CaseError{line, "'" + path + "' is already written by line " + std::to_string(it->second)};
        }
    };

    for (const Section& s : sections) {
        if (s.name == "file") {
            claim_path(s.path, s.line);
            c.files.push_back({s.path, section_text(s), s.line});
            continue;
        }
        if (s.name == "after") {
            if (!checked.insert(s.path).second) {
                throw CaseError{s.line, "second 'after' section for '" + s.path + "'"};
            }
            c.after.emplace_back(s.path, section_text(s));
            continue;
        }
        // Only one-off sections get this far; "file" and "after" have already continued.
        if (!seen.insert(s.name).second) throw CaseError{s.line, "second '" + s.name + "' section"};
        if (s.name == "game") {
            claim_path("game.narv", s.line);
            c.files.push_back({"game.narv", section_text(s), s.line});
        } else if (s.name == "bundled") {
            claim_path("game.narv", s.line);
            c.files.push_back({"game.narv", bundled_game(s, case_path), s.line});
        } else if (s.name == "config") {
            claim_path("narv.conf", s.line);
            c.files.push_back({"narv.conf", section_text(s), s.line});
        } else if (s.name == "args") {
            // One argument per line; "escaped" may put a line feed inside an argument.
            std::vector<std::string> args;
            // Does not go through section_text, which would join the lines. The line feed is
            // stripped before unescaping, so one written as an escape stays in the argument. An
            // empty line is an empty argument.
            for (const Line& line : s.expand ? expand_lines(s.content) : s.content) {
                std::string arg = without_line_feed(line.text);
                args.push_back(s.escaped ? unescape(arg, line.number) : arg);
            }
            c.args = std::move(args);
        } else if (s.name == "input") {
            c.input = section_text(s);
        } else if (s.name == "output") {
            c.output = section_text(s);
        } else if (s.name == "status") {
            c.status = parse_status(s);
        }
    }
    return c;
}

// ---------------------------------------------------------------------------------------
// Running narv

std::optional<std::string> read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream data;
    // An empty file yields an empty string here; only a failed open gives nullopt.
    data << in.rdbuf();
    return data.str();
}

bool write_file(const fs::path& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Flushes before testing the stream, because a full disk may show only when the buffer is
    // written out. A failed open also ends up false here.
    return static_cast<bool>(out.flush());
}

// A fresh directory under $TMPDIR (or /tmp), removed with everything in it at the end.
class TempDir {
public:
    TempDir()
    {
        const char* base = std::getenv("TMPDIR");
        // An empty TMPDIR is treated like an unset one.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/narv-case-XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated
        // buffer.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data())) {
            throw std::runtime_error("cannot create a directory from " + pattern + ": " + std::strerror(errno));
        }
        path_ = buffer.data();
    }
    ~TempDir()
    {
        // The error_code form reports a failed removal without throwing, since an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would be a second owner whose destructor removes the directory while the first still
    // uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct RunResult {
    // When set, the other fields do not describe a run, so run_case looks at it first.
    std::string launch_error;    // set when narv could not be started
    // The kill that ends a timed-out run also sets signal, so this has to be tested before signal.
    bool timed_out = false;
    int exit_status = -1;        // when it exited
    int signal = 0;              // when a signal ended it
    std::string out;
    std::string err;
};

// Runs `binary` with `args` in `work`, stdin from `input_path`, stdout and stderr into
// files in `scratch`. Only async-signal-safe calls happen between fork and exec.
RunResult run_narv(const std::string& binary, const std::vector<std::string>& args,
                   const fs::path& work, const fs::path& input_path, const fs::path& scratch)
{
    RunResult result;
    // Strings and pointer arrays are completed before fork, because the child must not allocate;
    // there, c_str() and data() only read them.
    const std::string work_dir = work.string();
    const std::string in_path = input_path.string();
    const std::string out_path = (scratch / "stdout").string();
    const std::string err_path = (scratch / "stderr").string();

    // argv[0] is plain "narv" so messages that quote it do not depend on the build tree.
    std::vector<std::string> argv_strings{"narv"};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into argv_strings, so they are taken only once that vector is complete;
    // growing it later could move the strings. The same holds for environment below.
    for (std::string& s : argv_strings) argv.push_back(s.data());
    argv.push_back(nullptr);

    // The case's directory is the home folder, so the player's save folder and whatever else
    // narv keeps in the home folder are made there and removed with it, never in the real one.
    std::vector<std::string> environment_strings{"HOME=" + work_dir};
    for (char** entry = environ; *entry != nullptr; entry++) {
        const std::string_view variable = *entry;
        // An inherited XDG_DATA_HOME or XDG_STATE_HOME could point outside the case's directory,
        // and the old HOME would stand beside the new one.
        if (!variable.starts_with("HOME=") && !variable.starts_with("XDG_DATA_HOME=") &&
            !variable.starts_with("XDG_STATE_HOME="))
            environment_strings.emplace_back(variable);
    }
    std::vector<char*> environment;
    for (std::string& s : environment_strings) environment.push_back(s.data());
    environment.push_back(nullptr);

    int report[2];    // the child writes errno here if it cannot exec
    // With O_CLOEXEC a successful exec closes the child's end and the parent reads end of file.
    // Data in the pipe therefore means the launch failed, which an exit status of 127 alone could
    // not tell from narv's own.
    if (pipe2(report, O_CLOEXEC) != 0) {
        result.launch_error = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    pid_t pid = fork();
    if (pid < 0) {
        result.launch_error = std::string("fork: ") + std::strerror(errno);
        close(report[0]);
        close(report[1]);
        return result;
    }
    if (pid == 0) {
        // Gives the child a process group of its own, so that a timeout can also end processes
        // narv has started.
        setpgid(0, 0);
        // Ignored signals and the signal mask survive exec. Resetting them keeps the result
        // independent of how the runner itself was started.
        signal(SIGPIPE, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // Standard output and error go to files too, so the limit also stops runaway output.
        struct rlimit size_limit = {kFileSizeLimit, kFileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &size_limit);
        struct rlimit no_core = {0, 0};
        setrlimit(RLIMIT_CORE, &no_core);

        // Index into stages[] in the parent: the step that was being tried when the launch failed.
        int stage = 0;
        // Opened before chdir, since these paths are relative when TMPDIR is.
        int in_fd = open(in_path.c_str(), O_RDONLY);
        int out_fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in_fd >= 0 && out_fd >= 0 && err_fd >= 0 && dup2(in_fd, 0) >= 0 && dup2(out_fd, 1) >= 0 &&
            dup2(err_fd, 2) >= 0) {
            stage = 1;
            if (chdir(work_dir.c_str()) == 0) {
                stage = 2;
                execve(binary.c_str(), argv.data(), environment.data());
            }
        }
        // Reached only if a step failed, as a successful execve does not return. errno is saved
        // before write can change it.
        int failure[2] = {stage, errno};
        ssize_t ignored = write(report[1], failure, sizeof failure);
        (void)ignored;
        // _exit skips the flushing of output buffers that fork copied from the parent, which would
        // otherwise print twice.
        _exit(127);
    }
    setpgid(pid, pid);    // also done by the child; whichever runs first wins the race
    // While the parent holds its own copy of the write end, the read below would not see end of
    // file.
    close(report[1]);
    int failure[2];
    ssize_t got;
    do {
        // Blocks until the child has either started narv or reported a failure.
        got = read(report[0], failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    close(report[0]);

    int wait_status = 0;
    // Taken after the pipe has closed, so the time before exec is not charged to narv.
    auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    // Polling starts short so that quick cases finish quickly, then doubles: 200, 400, 800
    // microseconds and so on up to 12.8 ms, the first value that is not below 10 ms.
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        pid_t done = waitpid(pid, &wait_status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) {
            result.launch_error = std::string("waitpid: ") + std::strerror(errno);
            return result;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            // The child is not reaped yet, so its process group is still ours to end.
            kill(-pid, SIGKILL);
            // Reaches the child even if it is not in the group named after it.
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so a blocking wait will do; it reaps the child and fills
            // wait_status.
            while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
            }
            result.timed_out = true;
            break;
        }
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(10)) pause *= 2;
    }

    // Looked at only after the child has been reaped, so a failed launch leaves no zombie. After a
    // successful exec, got is 0.
    if (got == static_cast<ssize_t>(sizeof failure)) {
        static const char* const stages[] = {"cannot set up standard streams", "cannot enter the working directory",
                                             "cannot execute"};
        result.launch_error = std::string(stages[failure[0]]) + " (" + binary + "): " + std::strerror(failure[1]);
        return result;
    }
    if (WIFEXITED(wait_status)) result.exit_status = WEXITSTATUS(wait_status);
    if (WIFSIGNALED(wait_status)) result.signal = WTERMSIG(wait_status);
    result.out = read_file(out_path).value_or("");
    result.err = read_file(err_path).value_or("");
    return result;
}

// ---------------------------------------------------------------------------------------
// Reporting

std::vector<std::string> split_lines(const std::string& s)
{
    // Lines keep their line feed, so "a" and "a\n" compare as different and the diff can show a
    // missing final one.
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t end = s.find('\n', pos);
        end = end == std::string::npos ? s.size() : end + 1;
        lines.push_back(s.substr(pos, end - pos));
        pos = end;
    }
    return lines;
}

// One line as the reader should see it: backslashes, tabs, carriage returns, other control
// bytes, bytes above 127 and trailing spaces are written in the form an "escaped" section
// takes, so a line can be pasted back into a case. A missing final line feed gets the
// usual marker line.
std::string visible(const std::string& line)
{
    std::string body = without_line_feed(line);
    // Index after the last character that is not a space; spaces from here on are written out, so
    // "ab " shows as "ab\x20".
    std::size_t trailing = body.size();
    while (trailing > 0 && body[trailing - 1] == ' ') --trailing;
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // As a signed char, bytes from 0x80 up would be negative and would print with more than
        // two hex digits.
        unsigned char c = static_cast<unsigned char>(body[i]);
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c < 0x20 || c >= 0x7f || (c == ' ' && i >= trailing)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(c));
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (line.empty() || line.back() != '\n') out += "\n\\ No newline at end of file";
    return out;
}

struct Edit {
    char kind;    // ' ' same, '-' only expected, '+' only actual
    // Positions in x and y. Both are set for each kind: on the side that lacks the line, the
    // position is where the next line would come, which print_diff needs for hunk headers.
    std::size_t a, b;
};

// Line edit script from `x` to `y`: common head and tail, then a longest common subsequence
// of the middle when it is small enough, otherwise the whole middle as removed then added.
std::vector<Edit> edit_script(const std::vector<std::string>& x, const std::vector<std::string>& y)
{
    std::size_t n = x.size(), m = y.size();
    std::size_t head = 0;
    while (head < n && head < m && x[head] == y[head]) ++head;
    // Bounded by what head has left over, so no line is counted twice: for {a} against {a, a},
    // head is 1, tail is 0 and the second line is an addition.
    std::size_t tail = 0;
    while (tail < n - head && tail < m - head && x[n - 1 - tail] == y[m - 1 - tail]) ++tail;

    std::vector<Edit> edits;
    for (std::size_t i = 0; i < head; ++i) edits.push_back({' ', i, i});

    std::size_t xn = n - head - tail, yn = m - head - tail;
    // Allows 4,194,304 cells of 4 bytes, 16 MiB; a middle of 2047 lines on both sides just fits.
    if (xn > 0 && yn > 0 && (xn + 1) * (yn + 1) <= (std::size_t{1} << 22)) {
        std::unordered_map<std::string, int> ids;
        std::vector<int> xi(xn), yi(yn);
        // Numbers the distinct lines, so that the table compares integers instead of strings.
        // emplace returns the old number for a line already seen, and x and y share the map.
        for (std::size_t i = 0; i < xn; ++i) xi[i] = ids.emplace(x[head + i], static_cast<int>(ids.size())).first->second;
        for (std::size_t j = 0; j < yn; ++j) yi[j] = ids.emplace(y[head + j], static_cast<int>(ids.size())).first->second;
        // len[i][j]: longest common subsequence of xi[i..] and yi[j..].
        std::vector<std::uint32_t> len((xn + 1) * (yn + 1), 0);
        auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return len[i * (yn + 1) + j]; };
        // Filled from the end because each cell depends on its neighbours at i + 1 and j + 1.
        for (std::size_t i = xn; i-- > 0;) {
            for (std::size_t j = yn; j-- > 0;) {
                at(i, j) = xi[i] == yi[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
            }
        }
        std::size_t i = 0, j = 0;
        while (i < xn || j < yn) {
            if (i < xn && j < yn && xi[i] == yi[j]) {
                edits.push_back({' ', head + i++, head + j++});
            } else if (j == yn || (i < xn && at(i + 1, j) >= at(i, j + 1))) {
                // A tie prefers removal, so {a} against {b} gives "-a" and then "+b". When j == yn
                // the loop condition guarantees i < xn, so there is a line to remove.
                edits.push_back({'-', head + i++, head + j});
            } else {
                edits.push_back({'+', head + i, head + j++});
            }
        }
    } else {
        for (std::size_t i = 0; i < xn; ++i) edits.push_back({'-', head + i, head});
        for (std::size_t j = 0; j < yn; ++j) edits.push_back({'+', head + xn, head + j});
    }
    // Counts forward from the first line of the common tail in each list.
    for (std::size_t k = 0; k < tail; ++k) edits.push_back({' ', n - tail + k, m - tail + k});
    return edits;
}

// start is 0-based: start 4 with count 3 gives "5,3", with count 1 "5" and with count 0 "4,0".
std::string hunk_range(std::size_t start, std::size_t count)
{
    // Unified diff numbering: 1-based first line, or the line before an empty range.
    std::string s = std::to_string(count == 0 ? start : start + 1);
    if (count != 1) s += "," + std::to_string(count);
    return s;
}

void print_diff(std::ostream& os, const std::string& what, const std::string& expected, const std::string& actual)
{
    std::vector<std::string> x = split_lines(expected), y = split_lines(actual);
    std::vector<Edit> edits = edit_script(x, y);
    os << "--- expected " << what << "\n+++ actual " << what << "\n";
    std::size_t shown = 0, k = 0;
    while (k < edits.size()) {
        if (edits[k].kind == ' ') {
            ++k;
            continue;
        }
        // A hunk runs from this change to the last change that is no more than two
        // contexts away from the one before it.
        std::size_t first = k >= kDiffContext ? k - kDiffContext : 0;
        std::size_t last = k;
        // With a context of 3, changes separated by up to 6 equal lines share a hunk; a seventh
        // ends the scan.
        for (std::size_t scan = k; scan < edits.size(); ++scan) {
            if (edits[scan].kind != ' ') last = scan;
            else if (scan - last > 2 * kDiffContext) break;
        }
        // One past the last line shown. The next change is at least 8 entries after last, so its
        // leading context starts beyond end and hunks do not overlap.
        std::size_t end = std::min(edits.size(), last + 1 + kDiffContext);
        std::size_t a_count = 0, b_count = 0;
        for (std::size_t e = first; e < end; ++e) {
            // An unchanged line counts on both sides.
            if (edits[e].kind != '+') ++a_count;
            if (edits[e].kind != '-') ++b_count;
        }
        os << "@@ -" << hunk_range(edits[first].a, a_count) << " +" << hunk_range(edits[first].b, b_count) << " @@\n";
        for (std::size_t e = first; e < end; ++e) {
            // Counts across all hunks of this diff; the notice appears only if there is a further
            // line to print.
            if (shown++ == kDiffLinesShown) {
                os << "... diff cut after " << kDiffLinesShown << " lines\n";
                return;
            }
            const std::string& line = edits[e].kind == '+' ? y[edits[e].b] : x[edits[e].a];
            os << edits[e].kind << visible(line) << "\n";
        }
        k = end;
    }
}

int run_case(const std::string& case_path, const std::string& binary, const Case& c)
{
    std::ostringstream report;
    bool failed = false;
    // Marks the case as failed and returns the report, so a message cannot be started without the
    // flag. Later parts of the same message may write to report directly.
    auto fail = [&]() -> std::ostream& {
        failed = true;
        return report;
    };
    {
        // The block ends before the verdict is printed, so the directory is already gone by then.
        // The input and the captured streams sit beside "work", outside narv's working directory.
        TempDir temp;
        fs::path work = temp.path() / "work";
        fs::create_directory(work);
        fs::path input = temp.path() / "stdin";
        if (!write_file(input, c.input)) throw std::runtime_error("cannot write " + input.string());

        for (const LaidFile& file : c.files) {
            fs::path target = work / file.path;
            std::error_code error;
            // build_case compares whole paths only, so a case with files "a" and "a/b" gets this
            // far and fails here, reported at the marker of the later one.
            fs::create_directories(target.parent_path(), error);
            if (error || !write_file(target, file.content)) {
                throw CaseError{file.line, "cannot write '" + file.path + "'" + (error ? ": " + error.message() : "")};
            }
        }

        std::vector<std::string> args = c.args.value_or(std::vector<std::string>{"game.narv"});
        RunResult r = run_narv(binary, args, work, input, temp.path());
        if (!r.launch_error.empty()) {
            fail() << r.launch_error << "\n";
        } else {
            // At most one of these three is reported, but the error, output and file checks below
            // still run and show how far narv got.
            if (r.timed_out) {
                fail() << "timed out: killed after " << kTimeLimit.count() << " seconds\n";
            } else if (r.signal != 0) {
                fail() << "killed by signal " << r.signal << " (" << strsignal(r.signal) << ")\n";
            } else if (r.exit_status != c.status) {
                fail() << "exit status " << r.exit_status << ", expected " << c.status << "\n";
            }
            if (!r.err.empty()) {
                // A case has no way to expect error output, so any at all is a failure.
                fail() << "standard error was not empty:\n" << r.err.substr(0, kStderrShown);
                if (r.err.size() > kStderrShown) report << "\n... (" << r.err.size() - kStderrShown << " more bytes)";
                if (r.err.back() != '\n') report << "\n";
            }
            if (r.out != c.output) {
                fail() << "standard output differs:\n";
                print_diff(report, "output", c.output, r.out);
            }
            for (const auto& [path, expected] : c.after) {
                fs::path target = work / path;
                std::optional<std::string> actual;
                // A missing path, or one that is a directory, leaves actual empty and counts as
                // not left behind.
                if (fs::is_regular_file(target)) actual = read_file(target);
                if (!actual) {
                    fail() << "file '" << path << "' was not left behind\n";
                } else if (*actual != expected) {
                    fail() << "file '" << path << "' differs:\n";
                    print_diff(report, path, expected, *actual);
                }
            }
        }
    }
    if (failed) {
        std::cout << "FAIL " << case_path << "\n" << report.str() << std::flush;
        return 1;
    }
    std::cout << "pass " << case_path << "\n";
    return 0;
}

}    // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: narv_transcript NARV_BINARY CASE_FILE\n";
        return 2;
    }
    std::string binary = argv[1];
    std::string case_path = argv[2];
    // The child changes directory before execve, so a relative path has to be resolved here
    // against the runner's own directory.
    if (!binary.empty() && binary[0] != '/') binary = (fs::current_path() / binary).lexically_normal().string();

    std::optional<std::string> data = read_file(case_path);
    if (!data) {
        std::cerr << case_path << ": cannot read the case file\n";
        return 2;
    }
    try {
        Case c = build_case(split_sections(*data), case_path);
        return run_case(case_path, binary, c);
    } catch (const CaseError& error) {
        // CaseError does not derive from std::exception, so it needs this handler of its own.
        std::cout << case_path << ":";
        if (error.line > 0) std::cout << error.line << ":";
        std::cout << " malformed case: " << error.message << "\n";
        return 2;
    } catch (const std::exception& error) {
        // Trouble in the surroundings, such as a temporary directory that cannot be created,
        // counts as a failed run and not as a malformed case.
        std::cout << "FAIL " << case_path << "\n" << error.what() << "\n";
        return 1;
    }
}
