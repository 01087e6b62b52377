// diagnostics.cpp: gathering the findings of one game file and writing them in line order.
#include "check/diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "check/source.h"

namespace check {

namespace {

struct finding {
    long line;
    severity kind;
    std::string text;
};

std::vector<finding> findings;  // in the order they were made

}  // namespace

void report(long line, severity kind, const std::string& text)
{
    findings.push_back({line, kind, text});
}

void error(long line, const std::string& text)
{
    report(line, severity::error, text);
}

void warning(long line, const std::string& text)
{
    report(line, severity::warning, text);
}

totals write_findings(const char* file_name)
{
    std::stable_sort(findings.begin(), findings.end(),
                     [](const finding& a, const finding& b) { return a.line < b.line; });
    totals counted;
    for (const finding& found : findings) {
        bool is_error = found.kind == severity::error;
        std::printf("%s:%ld: %s: %s\n", file_name, physical_line(found.line),
                    is_error ? "error" : "warning", found.text.c_str());
        if (is_error) counted.errors++; else counted.warnings++;
    }
    findings.clear();
    return counted;
}

}  // namespace check
