// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/working.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "i18n/messages.h"

namespace zentory::eval {
namespace {

using i18n::fill;
using i18n::ltr;
using i18n::tr;
using i18n::trn;

constexpr std::string_view kIndent = "    ";

// The longest piece of a field's text that a message quotes.
constexpr std::size_t kQuoteLimit = 40;

// A field's text as a message quotes it, without the quotation marks: at
// most kQuoteLimit bytes, and set apart (i18n::isolate) so that a bidi
// control typed into it cannot reorder the words around it.
std::string quoted_text(std::string_view text) {
    if (text.size() <= kQuoteLimit) return i18n::isolate(text);
    std::size_t cut = kQuoteLimit;
    // Do not cut a UTF-8 sequence apart.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return i18n::isolate(text.substr(0, cut)) + "…";
}

// A field's text inside a formula, where it stands for the number it failed
// to be.
std::string quoted(std::string_view text) { return "\"" + quoted_text(text) + '"'; }

std::string parenthesized(const std::string& s) { return "(" + s + ")"; }

// A field's or value's name inside a sentence or a formula: in a right-to-left
// language it keeps its own direction, a name in Latin letters ("a1") in a
// sentence as a name in Arabic letters in a formula (which i18n::ltr forces
// left to right around it).
std::string named(std::string_view name) { return i18n::isolate(name); }

// The needs that include no other one: "enter A, or A and B" is "enter A".
// Of two needs with the same fields in another order, the first stays.
std::vector<std::vector<int>> least_needs(const std::vector<std::vector<int>>& sets) {
    const auto includes = [](const std::vector<int>& set, const std::vector<int>& part) {
        return part.size() <= set.size() && std::all_of(part.begin(), part.end(), [&](int n) {
                   return std::find(set.begin(), set.end(), n) != set.end();
               });
    };
    std::vector<std::vector<int>> least;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        bool needless = false;
        for (std::size_t j = 0; j < sets.size() && !needless; ++j)
            if (j != i && includes(sets[i], sets[j]))
                needless = sets[j].size() < sets[i].size() || j < i;
        if (!needless) least.push_back(sets[i]);
    }
    return least;
}

}  // namespace

const Term* Recorder::make(std::string formula, std::string numbers, Term::Prec prec,
                           Term::Prec number_prec, std::string failure) {
    Term& t = terms_.emplace_back();
    t.formula = std::move(formula);
    t.numbers = std::move(numbers);
    t.prec = prec;
    t.number_prec = number_prec;
    t.failure = std::move(failure);
    t.recorder = this;
    return &t;
}

std::string Recorder::show(double v) {
    std::string text = format15(v, fmt_).value_or("?");
    const auto back = parse_number(text, fmt_);
    if (!back || *back != v) rounded_ = true;
    return text;
}

const Term* Recorder::number(double v) {
    std::string text = show(v);
    // The constant every degree conversion uses reads as π in a formula.
    if (v == kPi) return leaf("π", std::move(text), Term::Atom);
    std::string copy = text;
    return leaf(std::move(text), std::move(copy), v < 0 ? Term::Negation : Term::Atom);
}

const Term* Recorder::term_of(Value v) {
    if (v.term() != nullptr) return v.term();
    if (v.ok()) return number(v.get());
    // TRANSLATORS: why a step of the working failed, when nothing more is
    // known.
    return leaf("?", "?", Term::Atom, std::string(tr("a value could not be computed")));
}

std::string Recorder::in_digits(std::string_view text) const {
    if (fmt_.zero == U'0') return std::string(text);
    std::string out;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            out += c;
            continue;
        }
        // The digit in the user's script, as UTF-8 (every script's digits
        // lie within U+0660 to U+FF19: two or three bytes).
        const char32_t cp = fmt_.zero + static_cast<char32_t>(c - '0');
        if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

const std::string& Recorder::name(int field) const {
    static const std::string unknown = "?";
    if (field < 0 || static_cast<std::size_t>(field) >= names_.size()) return unknown;
    return names_[static_cast<std::size_t>(field)];
}

const Term* Recorder::read(int field, std::string_view text, Value parsed, bool single) {
    const std::string& who = name(field);
    if (!parsed.ok()) {
        std::string why;
        if (text.empty())
            // TRANSLATORS: why a step of the working failed: a field it reads is
            // empty. {quantity} is the field's name ("Mass").
            why = fill(tr("{quantity} is empty"), {{"quantity", named(who)}});
        else if (single && parse_number(text, fmt_))
            // TRANSLATORS: why a step failed: {quantity} is a field's name,
            // {text} what the student typed into it, a number too large for this
            // field's precision; {limit} is the largest that fits, as "±3.4E+38".
            why = fill(tr("{quantity} holds \"{text}\", beyond the range of single precision "
                          "(about {limit})"),
                       {{"quantity", named(who)},
                        {"text", quoted_text(text)},
                        {"limit", ltr("±" + show(3.4e38))}});
        else if (beyond_double_range(text, fmt_))
            // TRANSLATORS: why a step failed: {quantity} is a field's name,
            // {text} what the student typed into it, a number too large for any
            // computation; {limit} is the largest there is, as "±1.79E+308".
            why = fill(tr("{quantity} holds \"{text}\", a number too large to compute with "
                          "(beyond about {limit})"),
                       {{"quantity", named(who)},
                        {"text", quoted_text(text)},
                        {"limit", ltr("±" + show(1.79e308))}});
        else
            // TRANSLATORS: why a step failed: {quantity} is a field's name,
            // {text} what the student typed into it.
            why = fill(tr("{quantity} holds \"{text}\", which is not a number"),
                       {{"quantity", named(who)}, {"text", quoted_text(text)}});
        return leaf(named(who), quoted(text), Term::Atom, std::move(why));
    }
    const double v = parsed.get();
    // A group separator is skipped by the parse: show what the text was read
    // as, once per field, so that "1,5" read as 15 does not surprise.
    if (!fmt_.group.empty() && text.find(fmt_.group) != std::string_view::npos &&
        std::find(reads_noted_.begin(), reads_noted_.end(), field) == reads_noted_.end()) {
        reads_noted_.push_back(field);
        entries_.push_back({Entry::Read, field, who, std::string(text), {}, show(v)});
    }
    return leaf(named(who), show(v), v < 0 ? Term::Negation : Term::Atom);
}

void Recorder::guard(std::initializer_list<int> needs, std::initializer_list<int> targets,
                     bool held) {
    guards_.push_back({std::vector<int>(needs), std::vector<int>(targets), held});
}

void Recorder::written(int field, Value v, std::string_view before, std::string_view text) {
    const Term* t = term_of(v);
    entries_.push_back(
        {Entry::Written, field, name(field), t->formula, t->numbers, std::string(text)});
    wrote_ = true;
    if (std::none_of(before_.begin(), before_.end(),
                     [field](const auto& b) { return b.first == field; }))
        before_.emplace_back(field, std::string(before));
}

void Recorder::not_written(int field, Value v, std::string reason) {
    const Term* t = term_of(v);
    entries_.push_back(
        {Entry::Failed, field, name(field), t->formula, t->numbers, std::move(reason), true});
}

Value Recorder::noted(std::string_view name, Value v) {
    const Term* t = term_of(v);
    std::string shown = v.ok() ? show(v.get()) : std::string();
    // Named in the language in use ("discriminant"), its digits ("tan(alpha/2)")
    // in the user's.
    const std::string local = in_digits(tr(name));
    entries_.push_back(
        {Entry::Noted, -1, local, t->formula, t->numbers, v.ok() ? shown : t->failure, !v.ok()});
    const std::string in_formula = named(local);
    const Term* term = leaf(in_formula, v.ok() ? shown : in_formula,
                            v.ok() && v.get() < 0 ? Term::Negation : Term::Atom,
                            v.ok() ? std::string() : t->failure);
    return Value::traced(v.ok() ? v.get() : 0.0, v.ok(), term);
}

EnterWorking Recorder::finish(int field, const FieldAccess& after) const {
    EnterWorking w;
    w.field = field;
    w.wrote = wrote_;
    w.steps.resize(names_.size());
    auto& lines = w.lines;

    const bool any_held =
        std::any_of(guards_.begin(), guards_.end(), [](const Guard& g) { return g.held; });
    if (!wrote_) {
        if (any_held)
            lines.emplace_back(
                // TRANSLATORS: the first line of the working when Enter wrote
                // nothing; the failed steps follow it.
                tr("Nothing was written: every formula that had its values failed (see below)."));
        else if (!guards_.empty())
            // TRANSLATORS: the first line of the working when Enter wrote
            // nothing, because fields were empty.
            lines.emplace_back(tr("Nothing was written: no formula had all the values it needs."));
        else
            lines.emplace_back(tr("Nothing was written."));
    } else if (std::all_of(before_.begin(), before_.end(),
                           [&after](const auto& b) { return after.text(b.first) == b.second; })) {
        // TRANSLATORS: the first line of the working when Enter wrote the same
        // texts the fields already held.
        lines.emplace_back(tr("Nothing changed: every field written already held its result."));
    }

    // The reads noted while one formula was evaluated come in the order in
    // which its operands were evaluated, which C++ leaves to the compiler:
    // each run of them is listed by field, so every build shows one order.
    std::vector<Entry> entries = entries_;
    for (auto run = entries.begin(); run != entries.end();) {
        const auto end =
            std::find_if(run, entries.end(), [](const Entry& e) { return e.kind != Entry::Read; });
        std::stable_sort(run, end,
                         [](const Entry& a, const Entry& b) { return a.field < b.field; });
        run = end == entries.end() ? end : end + 1;
    }

    for (const Entry& e : entries) {
        const std::size_t first = lines.size();
        if (e.kind == Entry::Read) {
            // TRANSLATORS: a line of the working: the text typed into a field
            // ({quantity}, its name) holds group separators, which the number
            // is read without: "Mass: "1,500" is read as 1500".
            lines.push_back(fill(tr("{quantity}: \"{text}\" is read as {number}"),
                                 {{"quantity", named(e.name)},
                                  {"text", quoted_text(e.formula)},
                                  {"number", ltr(e.result)}}));
            continue;
        }
        // A step: the formula in quantity names, then with the numbers read,
        // then its value, each left to right whatever the language's
        // direction.
        lines.push_back(ltr(named(e.name) + " = " + e.formula));
        std::string last = e.formula;
        if (e.numbers != e.formula) {
            lines.push_back(std::string(kIndent) + ltr("= " + e.numbers));
            last = e.numbers;
        }
        if (e.failed)
            lines.push_back(std::string(kIndent) +
                            (e.kind == Entry::Noted
                                 // TRANSLATORS: under a step of the working whose
                                 // value could not be computed; {reason} says why.
                                 ? fill(tr("not computed: {reason}"), {{"reason", e.result}})
                                 // TRANSLATORS: under a step of the working whose
                                 // result was not written into its field; {reason}
                                 // says why.
                                 : fill(tr("not written: {reason}"), {{"reason", e.result}})));
        else if (e.result != last)
            lines.push_back(std::string(kIndent) + ltr("= " + e.result));
        if (e.kind == Entry::Written) {
            std::string step;
            for (std::size_t i = first; i < lines.size(); ++i) {
                if (!step.empty()) step += '\n';
                step += lines[i];
            }
            w.steps[static_cast<std::size_t>(e.field)] = std::move(step);
        }
    }

    // What each field that is still empty needs, from the guards of the steps
    // that could have written it; fields with the same need share one line.
    std::vector<std::pair<std::string, std::vector<std::string>>> hints;  // need, fields
    for (std::size_t f = 0; f < names_.size(); ++f) {
        const int fi = static_cast<int>(f);
        if (!after.text(fi).empty()) continue;
        std::vector<std::vector<int>> sets;
        bool ready = false;
        bool failed = false;
        for (const Guard& g : guards_) {
            if (std::find(g.targets.begin(), g.targets.end(), fi) == g.targets.end()) continue;
            if (g.held) {
                failed = true;
                continue;
            }
            std::vector<int> missing;
            for (int n : g.needs)
                if (after.text(n).empty()) missing.push_back(n);
            if (missing.empty()) ready = true;
            if (std::find(sets.begin(), sets.end(), missing) == sets.end())
                sets.push_back(std::move(missing));
        }
        sets = least_needs(sets);
        std::string need;
        if (ready) {
            // TRANSLATORS: what an empty field needs: another Enter, since the
            // fields its formula reads were filled by this one.
            need = tr("press Enter again: the values it needs are there now");
        } else if (!sets.empty()) {
            std::vector<std::string> alternatives;
            for (const std::vector<int>& set : sets) {
                std::vector<std::string> names;
                for (int n : set) names.push_back(named(name(n)));
                alternatives.push_back(i18n::and_list(names));
            }
            // TRANSLATORS: what an empty field needs, said to the student:
            // {fields} names the fields to fill in, with the alternatives:
            // "Force and Mass", "Time, or Force and Mass".
            need = fill(tr("enter {fields}"), {{"fields", i18n::or_list(alternatives)}});
        } else if (failed) {
            // TRANSLATORS: why a field is still empty: the formula that writes
            // it failed, as the working says above.
            need = tr("its formula failed (see above)");
        } else {
            continue;
        }
        auto it = std::find_if(hints.begin(), hints.end(),
                               [&](const auto& h) { return h.first == need; });
        if (it == hints.end()) it = hints.insert(hints.end(), {need, {}});
        it->second.push_back(name(fi));
    }
    if (!hints.empty()) {
        // TRANSLATORS: heads the list of the fields that are still empty after
        // Enter, each with what it needs.
        lines.emplace_back(tr("Still empty:"));
        for (const auto& [need, fields] : hints) {
            std::vector<std::string> names;
            for (const std::string& f : fields) names.push_back(named(f));
            lines.push_back(std::string(kIndent) +
                            // TRANSLATORS: a line under "Still empty:": {fields} lists empty
                            // fields ("Force, Mass"), {need} says what they need ("enter Time").
                            fill(tr("{fields}: {need}"),
                                 {{"fields", i18n::plain_list(names)}, {"need", need}}));
        }
    }
    if (rounded_) {
        constexpr unsigned long kDigits = 15;
        lines.push_back(
            // TRANSLATORS: the last line of the working when a number shown in it
            // is rounded; {count} is the number of digits, 15.
            fill(trn("Numbers in the working are shown to {count} significant digit.",
                     "Numbers in the working are shown to {count} significant digits.", kDigits),
                 {{"count", ltr(in_digits(std::to_string(kDigits)))}}));
    }
    return w;
}

// --- The operations' descriptions.

namespace detail {
namespace {

std::string_view symbol(Op op) {
    switch (op) {
    case Op::Add: return " + ";
    case Op::Sub: return " − ";
    case Op::Mul: return " × ";
    case Op::Div: return " ÷ ";
    case Op::Pow: return " ^ ";
    }
    return " ? ";
}

Term::Prec prec_of(Op op) {
    switch (op) {
    case Op::Add:
    case Op::Sub: return Term::Sum;
    case Op::Mul:
    case Op::Div: return Term::Product;
    case Op::Pow: return Term::Power;
    }
    return Term::Atom;
}

// An operand as it stands beside the operator: in parentheses when it binds
// less tightly, and on the right also when it binds equally (the operations
// run left to right) or is a negation. On the right, the leading minus sign
// of a longer term is kept from standing beside the operator's sign: a
// leading negative number gets parentheses of its own ("2 − (-1) × 3"), a
// leading negation the whole term ("2 − (−x × 3)").
std::string operand(const std::string& text, Term::Prec prec, Op op, bool right) {
    const Term::Prec p = prec_of(op);
    bool wrap;
    if (op == Op::Pow)
        wrap = right ? prec < p : prec <= p;
    else
        wrap = prec < p || (right && (prec == p || prec == Term::Negation));
    // A number is written without blanks, so a blank ends it.
    const std::size_t end = text.find(' ');
    if (right && !wrap && end != std::string::npos) {
        if (text.size() > 1 && text[0] == '-' && std::isdigit(static_cast<unsigned char>(text[1])))
            return parenthesized(text.substr(0, end)) + text.substr(end);
        wrap = text.starts_with("−");
    }
    return wrap ? parenthesized(text) : text;
}

// "(Final Velocity − Initial Velocity)", "Time", "Time ^ 2": a power is one
// piece already and needs no parentheses around it.
std::string described(const Term* t) {
    return t->prec >= Term::Power ? t->formula : parenthesized(t->formula);
}

std::string too_large(Recorder& rec) {
    // TRANSLATORS: why a step failed: a result beyond the largest number,
    // {limit}, as "1.79E+308".
    return fill(tr("a result too large to compute (beyond about {limit})"),
                {{"limit", ltr(rec.show(1.79e308))}});
}

constexpr std::string_view kNegativeRoot =
    // TRANSLATORS: why a step failed: the square root of a negative number.
    // {operand} is the formula under the root, {value} its value.
    N_("square root of a negative number: {operand} is {value}");

std::string negative_root(Recorder& rec, const Term* t, double value) {
    return fill(tr(kNegativeRoot),
                {{"operand", ltr(described(t))}, {"value", ltr(rec.show(value))}});
}

std::string failure_of(Recorder& rec, Op op, Value a, Value b, const Term* ta, const Term* tb) {
    if (!a.ok()) return ta->failure;
    if (!b.ok()) return tb->failure;
    switch (op) {
    case Op::Div:
        if (b.get() == 0.0)
            // TRANSLATORS: why a step failed: {divisor} is the formula divided
            // by, {zero} the number 0.
            return fill(tr("division by zero: {divisor} is {zero}"),
                        {{"divisor", ltr(described(tb))}, {"zero", ltr(rec.show(0.0))}});
        break;
    case Op::Pow: {
        const double base = a.get();
        const double exponent = b.get();
        if (base < 0.0 && std::trunc(exponent) != exponent) {
            if (exponent == 0.5) return negative_root(rec, ta, base);
            // TRANSLATORS: why a step failed: a negative number raised to a
            // power that is no whole number, {exponent} ("0.25"); {operand} is
            // the formula raised, {value} its value.
            return fill(tr("power {exponent} of a negative number: {operand} is {value}"),
                        {{"exponent", ltr(rec.show(exponent))},
                         {"operand", ltr(described(ta))},
                         {"value", ltr(rec.show(base))}});
        }
        if (base == 0.0 && exponent < 0.0)
            // TRANSLATORS: why a step failed: 0 raised to a negative power
            // {exponent} divides by zero. {base} is the formula raised, {zero}
            // the number 0.
            return fill(tr("division by zero: {base} is {zero}, raised to the power {exponent}"),
                        {{"base", ltr(described(ta))},
                         {"zero", ltr(rec.show(0.0))},
                         {"exponent", ltr(rec.show(exponent))}});
        break;
    }
    default: break;
    }
    return too_large(rec);
}

}  // namespace

Value trace(Op op, Value a, Value b, Value result) {
    Recorder& rec = *(a.term() != nullptr ? a.term() : b.term())->recorder;
    const Term* ta = rec.term_of(a);
    const Term* tb = rec.term_of(b);
    const std::string_view sym = symbol(op);
    std::string formula = operand(ta->formula, ta->prec, op, false);
    formula += sym;
    formula += operand(tb->formula, tb->prec, op, true);
    std::string numbers = operand(ta->numbers, ta->number_prec, op, false);
    numbers += sym;
    numbers += operand(tb->numbers, tb->number_prec, op, true);
    std::string failure = result.ok() ? std::string() : failure_of(rec, op, a, b, ta, tb);
    const Term* t = rec.make(std::move(formula), std::move(numbers), prec_of(op), prec_of(op),
                             std::move(failure));
    return Value::traced(result.ok() ? result.get() : 0.0, result.ok(), t);
}

Value trace(Fn fn, Value a, Value result) {
    Recorder& rec = *a.term()->recorder;
    const Term* ta = a.term();
    std::string formula;
    std::string numbers;
    Term::Prec prec = Term::Atom;
    if (fn == Fn::Neg) {
        prec = Term::Negation;
        formula = "−" + (ta->prec <= Term::Negation ? parenthesized(ta->formula) : ta->formula);
        numbers =
            "−" + (ta->number_prec <= Term::Negation ? parenthesized(ta->numbers) : ta->numbers);
    } else {
        std::string_view name;
        switch (fn) {
        case Fn::Sqrt: name = "√"; break;
        case Fn::Sin: name = "sin"; break;
        case Fn::Cos: name = "cos"; break;
        case Fn::Tan: name = "tan"; break;
        default: name = "atan"; break;
        }
        formula = std::string(name) + parenthesized(ta->formula);
        numbers = std::string(name) + parenthesized(ta->numbers);
    }
    std::string failure;
    if (!result.ok()) {
        if (!a.ok())
            failure = ta->failure;
        else if (fn == Fn::Sqrt && a.get() < 0.0)
            failure = negative_root(rec, ta, a.get());
        else
            failure = too_large(rec);
    }
    const Term* t =
        rec.make(std::move(formula), std::move(numbers), prec, prec, std::move(failure));
    return Value::traced(result.ok() ? result.get() : 0.0, result.ok(), t);
}

}  // namespace detail
}  // namespace zentory::eval
