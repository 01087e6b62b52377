// tokenizer.h: cutting a line into words, and the filtered words and synonyms of commands.
#pragma once

namespace parser {

constexpr int word_slots = 20;               // at most 19 words and a null entry
constexpr int max_words = 19;

extern char* word[word_slots];               // words of the current line, null after the last;
                                             // set by encapsulate, thinned by truncate, and
                                             // changed by nothing else (encapsulate clears only
                                             // the entries the last line filled)
extern int wp;                               // index of the word being looked at; reset by
                                             // encapsulate, moved on by the grammar matcher

// Cut text_buffer in place into `word`; its last character is the line's terminator and is
// dropped. Sets wp to 0.
void encapsulate();

// The same on another buffer (the configuration file and the end-of-game save name use it).
void encapsulate_line(char* line);

// Remove filtered words and replace synonyms in `word`.
void truncate();

// The significant comparison of player words: equal, or both at least `significance`
// characters long and equal in their first `significance` characters.
bool words_match(const char* a, const char* b);

// The number of words in `word`.
int word_count();

}  // namespace parser
