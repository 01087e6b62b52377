// features.h: the server's answers about one analysed document.
#pragma once

#include <nlohmann/json.hpp>

#include "lsp/documents.h"

namespace lsp {

// The diagnostics of an analysis of the document (its findings may be all it holds yet),
// for textDocument/publishDiagnostics.
nlohmann::json diagnostics_of(const document_type& document, const analysis_type& analysis);

// The answers to the requests of the same names; `position` and `range` as the protocol
// gives them.
nlohmann::json definition(const document_type& document, const nlohmann::json& position);
nlohmann::json references(const document_type& document, const nlohmann::json& position, bool declarations);
nlohmann::json hover(const document_type& document, const nlohmann::json& position);
nlohmann::json completion(const document_type& document, const nlohmann::json& position);
nlohmann::json document_symbols(const document_type& document);
nlohmann::json code_actions(const document_type& document, const nlohmann::json& range);

}  // namespace lsp
