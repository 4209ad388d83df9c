#include "app/core/update/VersionNumber.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace velmio {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Compares two components: their numbers (leading digits, any length), then the rest.
int compareComponent(std::string_view a, std::string_view b) {
    size_t digitsA = 0, digitsB = 0;
    while (digitsA < a.size() && isDigit(a[digitsA]))
        ++digitsA;
    while (digitsB < b.size() && isDigit(b[digitsB]))
        ++digitsB;
    std::string_view numberA = a.substr(0, digitsA), numberB = b.substr(0, digitsB);
    while (!numberA.empty() && numberA.front() == '0')
        numberA.remove_prefix(1);
    while (!numberB.empty() && numberB.front() == '0')
        numberB.remove_prefix(1);
    if (numberA.size() != numberB.size())
        return numberA.size() < numberB.size() ? -1 : 1;
    if (int c = numberA.compare(numberB))
        return c < 0 ? -1 : 1;
    int c = a.substr(digitsA).compare(b.substr(digitsB));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The next component of text from pos (up to the next '.'); pos moves past the dot.
std::string_view nextComponent(std::string_view text, size_t& pos) {
    if (pos >= text.size()) {
        pos = text.size() + 1;
        return "0";
    }
    size_t dot = text.find('.', pos);
    size_t end = dot == std::string_view::npos ? text.size() : dot;
    std::string_view part = text.substr(pos, end - pos);
    pos = end + 1;
    return part.empty() ? std::string_view("0") : part;
}

std::string_view trimmed(const String& text) {
    std::string_view view(text.c_str(), static_cast<size_t>(text.length()));
    while (!view.empty() &&
           (view.front() == ' ' || view.front() == '\t' || view.front() == '\r' || view.front() == '\n'))
        view.remove_prefix(1);
    while (!view.empty() && (view.back() == ' ' || view.back() == '\t' || view.back() == '\r' || view.back() == '\n'))
        view.remove_suffix(1);
    return view;
}

} // namespace

int VersionNumber::compare(const String& a, const String& b) {
    std::string_view left = trimmed(a), right = trimmed(b);
    size_t posA = 0, posB = 0;
    while (posA <= left.size() || posB <= right.size()) {
        std::string_view partA = nextComponent(left, posA);
        std::string_view partB = nextComponent(right, posB);
        if (int c = compareComponent(partA, partB))
            return c;
    }
    return 0;
}

bool VersionNumber::isNewer(const String& offered, const String& running) {
    if (trimmed(offered).empty())
        return false;
    return compare(offered, running) > 0;
}

QString VersionNumber::buildStamp(const char* date) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int month = 0;
    for (int i = 0; i < 12; ++i)
        if (std::strncmp(date, months[i], 3) == 0)
            month = i + 1;
    int day = 0;
    int year = 0;
    std::sscanf(date + 3, "%d %d", &day, &year);
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d", (year - 2000) % 100, month % 100, day % 100);
    return QString::fromLatin1(text);
}

} // namespace velmio
