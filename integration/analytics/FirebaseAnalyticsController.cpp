#include "integration/analytics/FirebaseAnalyticsController.h"

namespace Orvane::Kelporia {
namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::string FirebaseAnalyticsController::FormatParameter(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The letter before is read from the input, so "aBC" gains one underscore only.
        if (IsUpper(c) && i > 0 && IsLower(text[i - 1])) out.push_back('_');
        out.push_back(IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return out;
}

}  // namespace Orvane::Kelporia
