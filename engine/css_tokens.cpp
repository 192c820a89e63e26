#include "engine/css_tokens.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace tintwright::css {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNonAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }
bool IsNameStart(char c) { return IsLetter(c) || c == '_' || IsNonAscii(c); }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c) || c == '-'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

char At(std::string_view text, std::size_t index) {
    return index < text.size() ? text[index] : '\0';
}

// A name starts here: a name-start character, or "-" before one or before another "-".
bool StartsName(std::string_view text) {
    const char first = At(text, 0);
    if (first == '-') return IsNameStart(At(text, 1)) || At(text, 1) == '-';
    return IsNameStart(first);
}

// A number starts here: a digit, or "." or a sign before one ("+.5").
bool StartsNumber(std::string_view text) {
    std::size_t at = At(text, 0) == '+' || At(text, 0) == '-' ? 1 : 0;
    if (At(text, at) == '.') ++at;
    return IsDigit(At(text, at));
}

Token Bare(TokenKind kind) {
    Token token;
    token.kind = kind;
    return token;
}

// A number of at most 15 digits and no exponent, as nearly all in a color are, read the quick
// way: its digits as a whole number and the power of ten of its places are both exact doubles,
// so their quotient is the nearest double to the number, as from_chars gives it. Nothing for any
// other number.
std::optional<double> ShortDecimal(std::string_view number) {
    constexpr std::size_t kMostDigits = 15;  // below 2^53, so every such whole number is exact
    static constexpr std::array<double, kMostDigits + 1> kPowers = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        number.remove_prefix(1);
    }
    std::int64_t whole = 0;
    std::size_t digits = 0;
    std::size_t places = 0;
    bool point = false;
    for (const char c : number) {
        if (c == '.') {
            point = true;
            continue;
        }
        if (!IsDigit(c) || ++digits > kMostDigits) return std::nullopt;
        whole = whole * 10 + (c - '0');
        if (point) ++places;
    }
    const double value = static_cast<double>(whole) / kPowers[places];
    return negative ? -value : value;
}

std::size_t DigitsFrom(std::string_view text, std::size_t at) {
    while (IsDigit(At(text, at))) ++at;
    return at;
}

}  // namespace

bool SameName(std::string_view name, std::string_view lower) {
    if (name.size() != lower.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = IsLetter(name[i]) ? static_cast<char>(name[i] | 0x20) : name[i];
        if (c != lower[i]) return false;
    }
    return true;
}

void Tokens::SkipBlanks() {
    for (;;) {
        if (!rest_.empty() && IsBlank(rest_.front())) {
            rest_.remove_prefix(1);
        } else if (rest_.starts_with("/*")) {
            // An unclosed comment runs to the end of the text, as in a style sheet.
            const std::size_t close = rest_.find("*/", 2);
            rest_.remove_prefix(close == std::string_view::npos ? rest_.size() : close + 2);
        } else {
            return;
        }
    }
}

std::string_view Tokens::TakeName() {
    std::size_t length = 0;
    while (IsNameChar(At(rest_, length))) ++length;
    const std::string_view name = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return name;
}

Token Tokens::NumberToken() {
    std::size_t end = At(rest_, 0) == '+' || At(rest_, 0) == '-' ? 1 : 0;
    end = DigitsFrom(rest_, end);
    if (At(rest_, end) == '.' && IsDigit(At(rest_, end + 1))) end = DigitsFrom(rest_, end + 1);
    bool tinyExponent = false;
    if (At(rest_, end) == 'e' || At(rest_, end) == 'E') {
        const std::size_t sign = At(rest_, end + 1) == '+' || At(rest_, end + 1) == '-' ? 1 : 0;
        if (IsDigit(At(rest_, end + 1 + sign))) {
            tinyExponent = At(rest_, end + 1) == '-';
            end = DigitsFrom(rest_, end + 1 + sign);
        }
    }
    Token token = Bare(TokenKind::Number);
    const std::optional<double> shortNumber = ShortDecimal(rest_.substr(0, end));
    if (shortNumber) {
        token.value = *shortNumber;
    } else {
        // from_chars takes no "+"; it reads the exact nearest double, whatever the locale.
        const std::size_t first = At(rest_, 0) == '+' ? 1 : 0;
        const auto [stop, error] =
            std::from_chars(rest_.data() + first, rest_.data() + end, token.value);
        if (error == std::errc::result_out_of_range && tinyExponent) {
            token.value = 0.0;  // below the smallest double: as good as zero for any color
        } else if (error != std::errc() || !std::isfinite(token.value)) {
            return Bare(TokenKind::Other);
        }
    }
    rest_.remove_prefix(end);
    if (At(rest_, 0) == '%') {
        rest_.remove_prefix(1);
        token.kind = TokenKind::Percentage;
    } else if (StartsName(rest_)) {
        token.kind = TokenKind::Dimension;
        token.text = TakeName();
    }
    return token;
}

Token Tokens::Next() {
    SkipBlanks();
    if (rest_.empty()) return Bare(TokenKind::End);
    if (StartsNumber(rest_)) return NumberToken();
    if (StartsName(rest_)) {
        Token token{TokenKind::Ident, 0.0, TakeName()};
        if (At(rest_, 0) == '(') {
            rest_.remove_prefix(1);
            token.kind = TokenKind::Function;
        }
        return token;
    }
    const char c = rest_.front();
    rest_.remove_prefix(1);
    switch (c) {
        case '#':
            return {TokenKind::Hash, 0.0, TakeName()};
        case ',':
            return Bare(TokenKind::Comma);
        case '/':
            return Bare(TokenKind::Slash);
        case ')':
            return Bare(TokenKind::Close);
        default:
            return Bare(TokenKind::Other);
    }
}

}  // namespace tintwright::css
