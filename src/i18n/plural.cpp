// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/plural.h"

#include <cctype>
#include <charconv>

namespace zentory::i18n {

namespace {

// Far beyond the rules of real languages (Arabic's has about 30 nodes), and
// small enough that evaluating the tree recursively cannot exhaust the stack.
constexpr std::size_t kMaxNodes = 256;
// Counts the open choose() and unary() calls; each parenthesised level adds one of each.
constexpr int kMaxNesting = 64;

}  // namespace

// Recursive descent over the grammar of gettext's plural expressions, from
// the loosest binding operator to the tightest:
//   choose := or ('?' choose ':' choose)?
//   or := and ('||' and)*           and := equality ('&&' equality)*
//   equality := relation (('==' | '!=') relation)*
//   relation := sum (('<' | '>' | '<=' | '>=') sum)*
//   sum := product (('+' | '-') product)*
//   product := unary (('*' | '/' | '%') unary)*
//   unary := '!' unary | 'n' | number | '(' choose ')'
class PluralParser {
public:
    // The parser appends its nodes to the rule's m_nodes, so their indices start at 0 only when
    // the rule's node list is empty beforehand.
    PluralParser(PluralRule& rule, std::string_view text) : m_rule(rule), m_text(text) {}

    // The root is stored only when the whole text was used: "n != 1 x" fails, because "x" is left
    // over.
    bool parse_whole() {
        const int root = choose();
        skip_blanks();
        if (root < 0 || m_at != m_text.size()) return false;
        m_rule.m_root = root;
        return true;
    }

private:
    using Op = PluralRule::Op;

    void skip_blanks() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }
    // The match is by prefix, so the caller must try a longer token before a shorter one that
    // begins it.
    bool take(std::string_view token) {
        skip_blanks();
        if (m_text.substr(m_at, token.size()) != token) return false;
        m_at += token.size();
        return true;
    }
    // The next token is `token` and not the start of a longer one ("<" is
    // not "<=", "!" is not "!=").
    bool take_alone(std::string_view token, char not_followed_by) {
        skip_blanks();
        if (m_text.substr(m_at, token.size()) != token) return false;
        if (m_at + token.size() < m_text.size() && m_text[m_at + token.size()] == not_followed_by)
            return false;
        m_at += token.size();
        return true;
    }
    // An operand of -2 makes the whole node -2 and adds nothing, so an error anywhere rises to the
    // root; so does reaching kMaxNodes.
    int node(Op op, int a = -1, int b = -1, int c = -1, unsigned long value = 0) {
        if (a == -2 || b == -2 || c == -2) return -2;
        if (m_rule.m_nodes.size() >= kMaxNodes) return -2;
        m_rule.m_nodes.push_back({op, value, a, b, c});
        return static_cast<int>(m_rule.m_nodes.size() - 1);
    }

    // Each returns the node's index, or -2 on an error.
    int choose() {
        if (++m_nesting > kMaxNesting) return -2;
        int cond = logical_or();
        // The branches are parsed by choose() again, so "a ? b : c ? d : e" groups as "a ? b : (c
        // ? d : e)".
        if (cond >= 0 && take("?")) {
            const int yes = choose();
            // A missing ':' makes the no-branch -2, and node() then fails the whole choice.
            const int no = yes >= 0 && take(":") ? choose() : -2;
            cond = node(Op::Choose, cond, yes, no);
        }
        --m_nesting;
        return cond;
    }
    int logical_or() {
        int left = logical_and();
        while (left >= 0 && take("||")) left = node(Op::Or, left, logical_and());
        return left;
    }
    int logical_and() {
        int left = equality();
        while (left >= 0 && take("&&")) left = node(Op::And, left, equality());
        return left;
    }
    int equality() {
        int left = relation();
        while (left >= 0) {
            if (take("=="))
                left = node(Op::Equal, left, relation());
            else if (take("!="))
                left = node(Op::NotEqual, left, relation());
            else
                break;
        }
        return left;
    }
    int relation() {
        int left = sum();
        while (left >= 0) {
            // The two-character tests come first: otherwise "<=" would be taken as "<", and the
            // "=" left over would fail to parse as a sum.
            if (take("<="))
                left = node(Op::LessEqual, left, sum());
            else if (take(">="))
                left = node(Op::GreaterEqual, left, sum());
            else if (take("<"))
                left = node(Op::Less, left, sum());
            else if (take(">"))
                left = node(Op::Greater, left, sum());
            else
                break;
        }
        return left;
    }
    int sum() {
        int left = product();
        while (left >= 0) {
            // Left to right, as in C: "n-1-1" parses as (n-1)-1.
            if (take("+"))
                left = node(Op::Add, left, product());
            else if (take("-"))
                left = node(Op::Sub, left, product());
            else
                break;
        }
        return left;
    }
    int product() {
        int left = unary();
        while (left >= 0) {
            if (take("*"))
                left = node(Op::Mul, left, unary());
            else if (take("/"))
                left = node(Op::Div, left, unary());
            else if (take("%"))
                left = node(Op::Mod, left, unary());
            else
                break;
        }
        return left;
    }
    int unary() {
        if (++m_nesting > kMaxNesting) return -2;
        int result = -2;
        // "!" applies to the unary after it, so "!!n" nests two Not nodes.
        if (take_alone("!", '=')) {
            result = node(Op::Not, unary());
        } else if (take("n")) {
            result = node(Op::N);
        } else if (take("(")) {
            result = choose();
            if (!take(")")) result = -2;
        } else {
            // Only unsigned decimal digits are read; a number too large for unsigned long makes
            // from_chars fail, and the parse with it.
            skip_blanks();
            unsigned long value = 0;
            const char* begin = m_text.data() + m_at;
            const char* end = m_text.data() + m_text.size();
            const auto [next, error] = std::from_chars(begin, end, value);
            if (error == std::errc() && next != begin) {
                m_at += static_cast<std::size_t>(next - begin);
                result = node(Op::Number, -1, -1, -1, value);
            }
        }
        --m_nesting;
        return result;
    }

    PluralRule& m_rule;
    std::string_view m_text;
    std::size_t m_at = 0;
    int m_nesting = 0;
};

// Nodes are {op, value, a, b, c}: node 0 is n, node 1 the number 1, node 2 compares a=0 with b=1;
// m_forms stays 2.
PluralRule::PluralRule() {
    // n != 1
    m_nodes = {{Op::N}, {Op::Number, 1}, {Op::NotEqual, 0, 0, 1}};
    m_root = 2;
}

namespace {

// The text after "key=" in a "key=value; key=value;" list, up to its ';'.
std::optional<std::string_view> setting(std::string_view text, std::string_view key) {
    // Items are split at ';' and their leading blanks skipped; the key must be followed (after
    // optional blanks) by '='. Searching "plural" in "nplurals=2; plural=n!=1;" skips the first
    // item, which begins with 'n', and returns "n!=1".
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(';', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view item = text.substr(at, end - at);
        while (!item.empty() && std::isspace(static_cast<unsigned char>(item.front())))
            item.remove_prefix(1);
        if (item.starts_with(key)) {
            std::string_view rest = item.substr(key.size());
            while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())))
                rest.remove_prefix(1);
            if (!rest.empty() && rest.front() == '=') return rest.substr(1);
        }
        // After the last item, at lands past the end and the loop ends.
        at = end + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PluralRule> PluralRule::parse(std::string_view plural_forms) {
    const auto forms = setting(plural_forms, "nplurals");
    const auto expression = setting(plural_forms, "plural");
    if (!forms || !expression) return std::nullopt;
    std::string_view count = *forms;
    while (!count.empty() && std::isspace(static_cast<unsigned char>(count.front())))
        count.remove_prefix(1);
    while (!count.empty() && std::isspace(static_cast<unsigned char>(count.back())))
        count.remove_suffix(1);
    unsigned long n = 0;
    // nplurals must be digits alone once trimmed: "2x" or " " fails.
    const auto [next, error] = std::from_chars(count.data(), count.data() + count.size(), n);
    if (error != std::errc() || next != count.data() + count.size() || n < 1 || n > 100)
        return std::nullopt;
    PluralRule rule;
    // Drops English's three nodes so the parsed nodes start at index 0 and their indices match
    // m_nodes.
    rule.m_nodes.clear();
    rule.m_forms = n;
    PluralParser parser(rule, *expression);
    if (!parser.parse_whole()) return std::nullopt;
    return rule;
}

// Only the operands that matter are evaluated: And and Or stop after a when a decides, and Choose
// evaluates only the branch it takes. The arithmetic is unsigned and wraps: for n = 0, "n-1" gives
// the largest unsigned long.
std::optional<unsigned long> PluralRule::eval(int index, unsigned long n) const {
    const Node& x = m_nodes[static_cast<std::size_t>(index)];
    if (x.op == Op::Number) return x.value;
    if (x.op == Op::N) return n;
    const auto a = eval(x.a, n);
    if (!a) return std::nullopt;
    switch (x.op) {
    case Op::Not: return *a == 0 ? 1UL : 0UL;
    case Op::And:
        if (*a == 0) return 0UL;
        break;
    case Op::Or:
        if (*a != 0) return 1UL;
        break;
    case Op::Choose: return eval(*a != 0 ? x.b : x.c, n);
    default: break;
    }
    const auto b = eval(x.b, n);
    if (!b) return std::nullopt;
    switch (x.op) {
    case Op::Mul: return *a * *b;
    // An empty result passes up through every node above it, and form() turns it into form 0.
    case Op::Div: return *b == 0 ? std::nullopt : std::optional(*a / *b);
    case Op::Mod: return *b == 0 ? std::nullopt : std::optional(*a % *b);
    case Op::Add: return *a + *b;
    case Op::Sub: return *a - *b;
    case Op::Less: return static_cast<unsigned long>(*a < *b);
    case Op::Greater: return static_cast<unsigned long>(*a > *b);
    case Op::LessEqual: return static_cast<unsigned long>(*a <= *b);
    case Op::GreaterEqual: return static_cast<unsigned long>(*a >= *b);
    case Op::Equal: return static_cast<unsigned long>(*a == *b);
    case Op::NotEqual: return static_cast<unsigned long>(*a != *b);
    case Op::And:
    // And and Or arrive here only when a did not decide, so the result is b's truth as 0 or 1.
    case Op::Or: return static_cast<unsigned long>(*b != 0);
    default: return std::nullopt;
    }
}

unsigned long PluralRule::form(unsigned long n) const {
    const auto value = eval(m_root, n);
    // With "n%10==1 && n%100!=11 ? 0 : 1" and n = 21, 21%10 is 1 and 21%100 is 21, giving form 0;
    // a result of 3 with 3 forms gives 0 too.
    return value && *value < m_forms ? *value : 0;
}

}  // namespace zentory::i18n
