#pragma once
#include <string>
#include <string_view>

namespace Orvane::Kelporia {

// Text helpers of the analytics wrapper.
class FirebaseAnalyticsController {
public:
    // "moneyPerLevel" -> "money_per_level", "XPLevel" -> "xplevel": an underscore before every
    // ASCII capital that follows an ASCII small letter, then ASCII letters lower-cased (other
    // bytes, such as those of UTF-8 letters, are kept as they are).
    static std::string FormatParameter(std::string_view text);
    static void ReportExampleEvent(int, const std::string&) {}
};

}  // namespace Orvane::Kelporia
