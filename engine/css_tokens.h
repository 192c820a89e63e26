#pragma once
// The tokens of a CSS color text, as CSS's own tokenizer cuts them, for the few kinds a color
// holds: numbers with their unit or "%", names, functions, hashes and the three delimiters.
// Blanks and comments between tokens are skipped; escapes are not read (a color never needs
// one), so a text holding a backslash is no color.

#include <string_view>

namespace tintwright::css {

enum class TokenKind {
    Number,
    Percentage,
    Dimension,  // a number and its unit
    Ident,
    Function,  // a name and the "(" right after it
    Hash,      // "#" and the name characters after it
    Comma,
    Slash,
    Close,  // ")"
    End,
    Other,  // anything a color text never holds, a number beyond the double range among them
};

struct Token {
    TokenKind kind = TokenKind::End;
    double value = 0.0;     // of a number, percentage or dimension
    std::string_view text;  // the unit, the name, or the hash's characters
};

class Tokens {
  public:
    explicit Tokens(std::string_view text) : rest_(text) {}
    Token Next();

  private:
    void SkipBlanks();
    Token NumberToken();
    std::string_view TakeName();

    std::string_view rest_;
};

// Whether the two names are the same but for ASCII case; `lower` is in lowercase.
bool SameName(std::string_view name, std::string_view lower);

}  // namespace tintwright::css
