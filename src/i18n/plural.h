// SPDX-License-Identifier: GPL-3.0-or-later
// A language's plural rule, as a message catalog's Plural-Forms header states
// it: "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && ... ? 1 : 2);".
// The expression is C's arithmetic on the unsigned count n, with the
// operators ?: || && == != < > <= >= + - * / % ! and parentheses.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zentory::i18n {

class PluralRule {
public:
    // English's rule: one form for 1, another for every other count.
    PluralRule();

    // The rule of a Plural-Forms value; empty when it does not parse, when
    // nplurals is not between 1 and 100 or when the expression nests
    // deeper than any real language needs.
    static std::optional<PluralRule> parse(std::string_view plural_forms);

    unsigned long forms() const { return m_forms; }
    // The form for the count n: always below forms(). A division by zero in
    // the expression, or a result beyond the forms, gives form 0.
    unsigned long form(unsigned long n) const;

private:
    enum class Op : std::uint8_t {
        Number,
        N,
        Not,
        Mul,
        Div,
        Mod,
        Add,
        Sub,
        Less,
        Greater,
        LessEqual,
        GreaterEqual,
        Equal,
        NotEqual,
        And,
        Or,
        Choose,
    };
    struct Node {
        Op op = Op::Number;
        unsigned long value = 0;
        // Operands, as indices into m_nodes.
        int a = -1;
        int b = -1;
        int c = -1;
    };
    friend class PluralParser;

    std::optional<unsigned long> eval(int node, unsigned long n) const;

    std::vector<Node> m_nodes;
    int m_root = -1;
    unsigned long m_forms = 2;
};

}  // namespace zentory::i18n
