// diagnostics.cpp: gathering the findings of one game file and writing them in line order.
#include "check/diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "check/source.h"

namespace check {

namespace {

std::vector<finding> findings;  // in the order they were made

}  // namespace

void report(finding found)
{
    findings.push_back(std::move(found));
}

void report(long line, severity kind, const std::string& text)
{
    finding found;
    found.where.line = line;
    found.kind = kind;
    found.text = text;
    report(std::move(found));
}

void error(long line, const std::string& text)
{
    report(line, severity::error, text);
}

void warning(long line, const std::string& text)
{
    report(line, severity::warning, text);
}

std::vector<finding> take_findings()
{
    std::stable_sort(findings.begin(), findings.end(),
                     [](const finding& a, const finding& b) { return a.where.line < b.where.line; });
    std::vector<finding> taken;
    taken.swap(findings);
    return taken;
}

totals write_findings(const char* file_name)
{
    totals counted;
    for (const finding& found : take_findings()) {
        bool is_error = found.kind == severity::error;
        std::printf("%s:%ld: %s: %s\n", file_name, physical_line(found.where.line),
                    is_error ? "error" : "warning", found.text.c_str());
        if (is_error) counted.errors++; else counted.warnings++;
    }
    return counted;
}

}  // namespace check
