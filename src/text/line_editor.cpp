// line_editor.cpp: the terminal's line editing and history through libedit.
#include "text/line_editor.h"

#ifdef NARV_LINE_EDITOR
#include <histedit.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

#include "world/folders.h"
#endif

namespace text::line_editor {

#ifndef NARV_LINE_EDITOR

bool start()
{
    return false;
}

bool read(const char*, std::string&, bool)
{
    return false;
}

void keep_history(const std::string&) {}

#else

namespace {

/* Made by start; nothing else changes them. */
EditLine* editor = nullptr;
History* history_list = nullptr;
locale_t characters = nullptr;               // the player's character set, UTF-8 at least
const char* current_prompt = "";             // the prompt of the read in progress
std::string history_file;                     // where the history is kept; empty: nowhere

constexpr int history_size = 500;             // lines remembered for Up and Down

char* prompt_of(EditLine*)
{
    return const_cast<char*>(current_prompt);
}

// The player's character set for the editor alone, so a multi-byte character is one step of
// the cursor; the rest of the program keeps reading bytes. Where the player's locale is no
// UTF-8 one, UTF-8 is taken: the games are written in it.
locale_t player_characters()
{
    locale_t chosen = newlocale(LC_CTYPE_MASK, "", nullptr);
    if (chosen != nullptr && std::strcmp(nl_langinfo_l(CODESET, chosen), "UTF-8") == 0) return chosen;
    if (chosen != nullptr) freelocale(chosen);
    return newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
}

// Runs `work` in the player's character set.
template <typename Work>
auto in_player_characters(Work work)
{
    locale_t before = uselocale(characters != nullptr ? characters : LC_GLOBAL_LOCALE);
    auto result = work();
    uselocale(before);
    return result;
}

// The keys as players know them from other programs at a terminal, on top of the editor's
// own: Home and End as the terminals send them, Delete, Ctrl-U to the line's start, and the
// characters after ASCII as themselves (the editor would take some of them for meta keys).
void bind_keys()
{
    static const char* const bindings[][2] = {
        {"\\e[H", "ed-move-to-beg"}, {"\\eOH", "ed-move-to-beg"}, {"\\e[1~", "ed-move-to-beg"},
        {"\\e[7~", "ed-move-to-beg"}, {"\\e[F", "ed-move-to-end"}, {"\\eOF", "ed-move-to-end"},
        {"\\e[4~", "ed-move-to-end"}, {"\\e[8~", "ed-move-to-end"}, {"\\e[3~", "ed-delete-next-char"},
        {"^A", "ed-move-to-beg"},    {"^E", "ed-move-to-end"},     {"^K", "ed-kill-line"},
        {"^U", "vi-kill-line-prev"}, {"^W", "ed-delete-prev-word"},
    };
    for (const auto& binding : bindings) el_set(editor, EL_BIND, binding[0], binding[1], nullptr);
    for (wchar_t c = 0x80; c <= 0xff; c++) {
        const wchar_t key[] = {c, L'\0'};
        el_wset(editor, EL_BIND, key, L"ed-insert", nullptr);
    }
}

void save_history()
{
    if (history_file.empty() || !world::make_folders(history_file)) return;
    HistEvent event;
    in_player_characters([&] { return history(history_list, &event, H_SAVE, history_file.c_str()); });
    chmod(history_file.c_str(), 0600);
}

}  // namespace

bool start()
{
    characters = player_characters();
    return in_player_characters([] {
        editor = el_init("narv", stdin, stdout, stderr);
        history_list = history_init();
        if (editor == nullptr || history_list == nullptr) return false;
        HistEvent event;
        history(history_list, &event, H_SETSIZE, history_size);
        history(history_list, &event, H_SETUNIQUE, 1);
        el_set(editor, EL_EDITOR, "emacs");
        el_set(editor, EL_SIGNAL, 1);
        el_set(editor, EL_PROMPT, prompt_of);
        el_set(editor, EL_HIST, history, history_list);
        bind_keys();
        el_source(editor, nullptr);  // the player's own ~/.editrc, when there is one
        return true;
    });
}

bool read(const char* prompt, std::string& line, bool remember)
{
    current_prompt = prompt;
    // The prompt is on the screen already, or waits in standard output's buffer; the editor
    // draws it again over itself, from the start of the line, so it knows where the line being
    // edited begins. The editor flushes standard output before it waits for a key.
    if (*prompt != '\0') std::fputc('\r', stdout);
    int count = 0;
    const char* got = in_player_characters([&count] { return el_gets(editor, &count); });
    current_prompt = "";
    // A line cut short by the end of input counts as the end of input, as in a plain read.
    if (got == nullptr || count <= 0 || got[count - 1] != '\n') return false;
    line.assign(got, static_cast<std::size_t>(count));
    if (remember && line.size() > 1) {
        HistEvent event;
        std::string entry(line, 0, line.size() - 1);
        in_player_characters([&] { return history(history_list, &event, H_ENTER, entry.c_str()); });
        save_history();
    }
    return true;
}

void keep_history(const std::string& path)
{
    if (editor == nullptr) return;
    history_file = path;
    HistEvent event;
    in_player_characters([&] { return history(history_list, &event, H_LOAD, history_file.c_str()); });
}

#endif

}  // namespace text::line_editor
