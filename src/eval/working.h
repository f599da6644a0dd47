// SPDX-License-Identifier: GPL-3.0-or-later
// The working of one Enter: what each statement computed and from what, why a
// statement failed, and what a field that stayed empty needs. The values of a
// computation describe themselves (see Term), so the formula shown is always
// the formula that ran.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "eval/field_eval.h"

namespace zentory::eval {

// How one value came about.
struct Term {
    // Binding strength, for the parentheses of the printed formula.
    enum Prec : std::uint8_t { Sum = 1, Product, Negation, Power, Atom };

    std::string formula;      // in quantity names: "Celsius × 9 ÷ 5 + 32"
    std::string numbers;      // the same with the numbers read: "100 × 9 ÷ 5 + 32"
    Prec prec = Atom;         // of the formula
    Prec number_prec = Atom;  // of the numbers: a negative number binds as a negation
    std::string failure;      // why the value failed; empty when it did not
    Recorder* recorder = nullptr;
};

// What one Enter did, for the front-ends.
struct EnterWorking {
    int field = -1;                  // the field Enter was pressed in
    std::vector<std::string> lines;  // the whole working, in the order it ran
    // Per field, the step that last wrote it (its lines joined by '\n'); empty
    // for a field the Enter did not write.
    std::vector<std::string> steps;
    bool wrote = false;  // whether any statement wrote a field
};

class Recorder {
public:
    // `names` holds each field's quantity name, by Tab-order index.
    Recorder(std::vector<std::string> names, const NumberFormat& fmt)
        : names_(std::move(names)), fmt_(fmt) {}
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // --- Called by Run and by the operations on values.
    const Term* make(std::string formula, std::string numbers, Term::Prec prec,
                     Term::Prec number_prec, std::string failure);
    const Term* leaf(std::string formula, std::string numbers, Term::Prec number_prec,
                     std::string failure = {}) {
        return make(std::move(formula), std::move(numbers), Term::Atom, number_prec,
                    std::move(failure));
    }
    const Term* number(double v);
    const Term* term_of(Value v);
    const Term* read(int field, std::string_view text, Value parsed, bool single);
    void guard(std::initializer_list<int> needs, std::initializer_list<int> targets, bool held);
    void written(int field, Value v, std::string_view before, std::string_view text);
    void not_written(int field, Value v, std::string reason);
    Value noted(std::string_view name, Value v);

    // A number as the working shows it: 15 significant digits in the user's
    // regional format.
    std::string show(double v);
    // A text with its ASCII digits in the user's script ("160" as "١٦٠"), for
    // the numbers that stand in the names of constants and working values.
    std::string in_digits(std::string_view text) const;
    const std::string& name(int field) const;

    // The working, once the computation has run; `after` holds the field
    // texts it left.
    EnterWorking finish(int field, const FieldAccess& after) const;

private:
    struct Entry {
        enum Kind : std::uint8_t { Written, Failed, Noted, Read };
        Kind kind;
        int field;
        std::string name, formula, numbers, result;  // result: the text, or why it failed
        bool failed = false;
    };
    struct Guard {
        std::vector<int> needs;
        std::vector<int> targets;
        bool held;
    };

    std::vector<std::string> names_;
    const NumberFormat& fmt_;
    std::deque<Term> terms_;
    std::vector<Entry> entries_;
    std::vector<Guard> guards_;
    std::vector<int> reads_noted_;
    // Each written field's text before the Enter first wrote it.
    std::vector<std::pair<int, std::string>> before_;
    bool wrote_ = false;
    bool rounded_ = false;
};

namespace detail {
// The operations on values call these when an operand carries a term.
enum class Op : std::uint8_t { Add, Sub, Mul, Div, Pow };
enum class Fn : std::uint8_t { Neg, Sqrt, Sin, Cos, Tan, Atan };
Value trace(Op op, Value a, Value b, Value result);
Value trace(Fn fn, Value a, Value result);
}  // namespace detail

}  // namespace zentory::eval
