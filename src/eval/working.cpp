// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/working.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "i18n/messages.h"

namespace zentory::eval {
namespace {

// Indent of every line that continues a step under its heading, such as "    = 212" below "F = …".
constexpr std::string_view kIndent = "    ";

// The longest piece of a field's text that a message quotes.
constexpr std::size_t kQuoteLimit = 40;

std::string quoted(std::string_view text) {
    std::string out = "\"";
    // The limit counts bytes, not characters, so a text of more than 40 bytes is cut and ends with
    // "…".
    if (text.size() > kQuoteLimit) {
        // If byte 40 is a continuation byte (10xxxxxx), the cut steps back until it stands on a
        // lead byte, which is left out with the rest of its letter; e.g. a two-byte letter at
        // bytes 39–40 makes the cut 39.
        std::size_t cut = kQuoteLimit;
        // Do not cut a UTF-8 sequence apart.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        out.append(text.substr(0, cut));
        out += "…";
    } else {
        out.append(text);
    }
    out += '"';
    return out;
}

std::string parenthesized(const std::string& s) { return "(" + s + ")"; }

// "A", "A and B", "A, B and C".
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The separator goes before each name but the first: " and " before the last, ", " before
        // the others, so three names give "A, B and C". One name stands alone and no names give an
        // empty text.
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

// The needs that include no other one: "enter A, or A and B" is "enter A".
// Of two needs with the same fields in another order, the first stays.
std::vector<std::vector<int>> least_needs(const std::vector<std::vector<int>>& sets) {
    // True when every field of part is also in set; the size test only rejects early, as a part
    // longer than a set without repeats cannot lie inside it.
    const auto includes = [](const std::vector<int>& set, const std::vector<int>& part) {
        return part.size() <= set.size() && std::all_of(part.begin(), part.end(), [&](int n) {
                   return std::find(set.begin(), set.end(), n) != set.end();
               });
    };
    std::vector<std::vector<int>> least;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        // Need i is dropped when another need j lies inside it and is either smaller or, at the
        // same size and so with the same fields, comes earlier. E.g. {A}, {A, B}: {A, B} contains
        // the smaller {A} and goes. {A, B}, {B, A}: the second meets the earlier first and goes,
        // while the first stays, since its only match comes later. An empty need lies inside every
        // other one and leaves only itself.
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
    // terms_ is a deque, whose emplace_back keeps existing elements in place, so every pointer
    // returned here stays valid for the Recorder's life; the back pointer lets trace() find the
    // Recorder from any term.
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
    // A number that cannot be formatted shows as "?". Parsing the text back tells whether the 15
    // digits lost anything; if so, rounded_ makes finish() add its note on significant digits.
    std::string text = format15(v, fmt_).value_or("?");
    const auto back = parse_number(text, fmt_);
    if (!back || *back != v) rounded_ = true;
    return text;
}

const Term* Recorder::number(double v) {
    std::string text = show(v);
    // The constant every degree conversion uses reads as π in a formula.
    if (v == kPi) return leaf("π", std::move(text), Term::Atom);
    // The shown text serves as both formula and numbers, and only the exact double kPi is caught
    // above. A negative number gets Negation as its number_prec, so operand() wraps "-3" like a
    // negation, while leaf() keeps its formula precedence at Atom.
    std::string copy = text;
    return leaf(std::move(text), std::move(copy), v < 0 ? Term::Negation : Term::Atom);
}

const Term* Recorder::term_of(Value v) {
    // A value that already carries a term keeps it; a plain value becomes a new number leaf on
    // each call, and a plain failed one becomes a "?" leaf with a general reason.
    if (v.term() != nullptr) return v.term();
    if (v.ok()) return number(v.get());
    return leaf("?", "?", Term::Atom, "a value could not be computed");
}

const std::string& Recorder::name(int field) const {
    static const std::string unknown = "?";
    // Any index outside names_ gives "?"; the static lets the returned reference outlive the call.
    if (field < 0 || static_cast<std::size_t>(field) >= names_.size()) return unknown;
    return names_[static_cast<std::size_t>(field)];
}

const Term* Recorder::read(int field, std::string_view text, Value parsed, bool single) {
    const std::string& who = name(field);
    // The reason is picked by the order of the tests: an empty text first; then, for single
    // precision, a text that still parses as a number, which can only have failed by its range;
    // then a text beyond the double range; else a text that is not a number at all.
    if (!parsed.ok()) {
        std::string why;
        if (text.empty())
            why = who + " is empty";
        else if (single && parse_number(text, fmt_))
            why = who + " holds " + quoted(text) +
                  ", beyond the range of single precision (about ±" + show(3.4e38) + ")";
        else if (beyond_double_range(text, fmt_))
            why = i18n::fill(
                i18n::tr("{field} holds {text}, a number too large to compute with "
                         "(beyond about ±{limit})"),
                {{"field", who}, {"text", quoted(text)}, {"limit", i18n::ltr(show(1.79e308))}});
        else
            why = who + " holds " + quoted(text) + ", which is not a number";
        // A failed read's leaf has the field name as formula and the quoted text as numbers; its
        // reason travels up as the failure of every term built on it.
        return leaf(who, quoted(text), Term::Atom, std::move(why));
    }
    const double v = parsed.get();
    // A group separator is skipped by the parse: show what the text was read
    // as, once per field, so that "1,5" read as 15 does not surprise.
    if (!fmt_.group.empty() && text.find(fmt_.group) != std::string_view::npos &&
        std::find(reads_noted_.begin(), reads_noted_.end(), field) == reads_noted_.end()) {
        // reads_noted_ keeps this to one Read entry per field for the whole Enter, however often
        // the field is read; the entry carries the raw text in its formula slot and the value read
        // as its result.
        reads_noted_.push_back(field);
        entries_.push_back({Entry::Read, field, who, std::string(text), {}, show(v)});
    }
    // The formula is the quantity name and the numbers the value as shown, e.g. "Celsius" and
    // "100".
    return leaf(who, show(v), v < 0 ? Term::Negation : Term::Atom);
}

void Recorder::guard(std::initializer_list<int> needs, std::initializer_list<int> targets,
                     bool held) {
    // One guard per call: the fields a statement needs, the fields it would write, and held, which
    // finish() reads as a formula that failed; unheld guards supply the needs in the "Still empty"
    // hints.
    guards_.push_back({std::vector<int>(needs), std::vector<int>(targets), held});
}

void Recorder::written(int field, Value v, std::string_view before, std::string_view text) {
    const Term* t = term_of(v);
    entries_.push_back(
        {Entry::Written, field, name(field), t->formula, t->numbers, std::string(text)});
    // wrote_ is set by any write, even one that leaves the text as it was; finish() tells that
    // case apart through before_, which keeps only the text before the first write of each field,
    // so a second write in the same Enter does not hide what the field held at the start.
    wrote_ = true;
    if (std::none_of(before_.begin(), before_.end(),
                     [field](const auto& b) { return b.first == field; }))
        before_.emplace_back(field, std::string(before));
}

void Recorder::not_written(int field, Value v, std::string reason) {
    // A Failed entry takes the reason as its result and is marked failed, so finish() prints "not
    // written: " and the reason.
    const Term* t = term_of(v);
    entries_.push_back(
        {Entry::Failed, field, name(field), t->formula, t->numbers, std::move(reason), true});
}

Value Recorder::noted(std::string_view name, Value v) {
    // Records the named value with its formula, then hands back a value whose term is a bare leaf
    // with that name, so later formulas show the name rather than the whole formula again. Its
    // numbers show the value, or the name when it failed, and the failure is carried over so later
    // reasons still quote it.
    const Term* t = term_of(v);
    std::string shown = v.ok() ? show(v.get()) : std::string();
    entries_.push_back({Entry::Noted, -1, std::string(name), t->formula, t->numbers,
                        v.ok() ? shown : t->failure, !v.ok()});
    const Term* named = leaf(std::string(name), v.ok() ? shown : std::string(name),
                             v.ok() && v.get() < 0 ? Term::Negation : Term::Atom,
                             v.ok() ? std::string() : t->failure);
    // A failed value keeps ok false; the 0.0 only fills the slot.
    return Value::traced(v.ok() ? v.get() : 0.0, v.ok(), named);
}

EnterWorking Recorder::finish(int field, const FieldAccess& after) const {
    EnterWorking w;
    w.field = field;
    w.wrote = wrote_;
    // One step slot per field, so the field of every Written entry must be a valid index into
    // names_.
    w.steps.resize(names_.size());
    auto& lines = w.lines;

    const bool any_held =
        std::any_of(guards_.begin(), guards_.end(), [](const Guard& g) { return g.held; });
    // The summary comes first. With nothing written, a held guard means a formula had its values
    // but failed; guards that are all unheld mean none had its values; no guards at all give the
    // bare line. When something was written, "Nothing changed" needs each written field's start
    // text to equal its text after.
    if (!wrote_) {
        if (any_held)
            lines.emplace_back(
                "Nothing was written: every formula that had its values failed (see below).");
        else if (!guards_.empty())
            lines.emplace_back("Nothing was written: no formula had all the values it needs.");
        else
            lines.emplace_back("Nothing was written.");
    } else if (std::all_of(before_.begin(), before_.end(),
                           [&after](const auto& b) { return after.text(b.first) == b.second; })) {
        lines.emplace_back("Nothing changed: every field written already held its result.");
    }

    // The reads noted while one formula was evaluated come in the order in
    // which its operands were evaluated, which C++ leaves to the compiler:
    // each run of them is listed by field, so every build shows one order.
    std::vector<Entry> entries = entries_;
    // The sort works on a copy so that finish() stays const. Each run starts at run and stops at
    // the first non-Read entry, which keeps its place; the next run begins after it. E.g. Read 5,
    // Read 2, Written, Read 3 becomes Read 2, Read 5, Written, Read 3.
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
            lines.push_back(e.name + ": " + quoted(e.formula) + " is read as " + e.result);
            continue;
        }
        // A step is its heading, then the numbers when they differ from the formula, then the
        // result when it differs from the last line: "F = C × 9 ÷ 5 + 32", "    = 100 × 9 ÷ 5 +
        // 32", "    = 212".
        lines.push_back(e.name + " = " + e.formula);
        std::string last = e.formula;
        if (e.numbers != e.formula) {
            lines.push_back(std::string(kIndent) + "= " + e.numbers);
            last = e.numbers;
        }
        if (e.failed)
            lines.push_back(std::string(kIndent) +
                            (e.kind == Entry::Noted ? "not computed: " : "not written: ") +
                            e.result);
        else if (e.result != last)
            lines.push_back(std::string(kIndent) + "= " + e.result);
        if (e.kind == Entry::Written) {
            std::string step;
            // The step copies every line this entry added, from first on; a later write of the
            // same field replaces it, so steps holds the last one.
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
        // Fields that hold text need no hint. For each guard that could write the field, a held
        // one marks it failed; any other adds the fields it needs that are still empty, and a
        // guard with none missing marks it ready.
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
        // Trimming turns needs such as {A, B} and {A} into {A}, giving "enter A". Ready comes
        // before needs and needs before failure; a field that no guard targets gets no hint.
        sets = least_needs(sets);
        std::string need;
        if (ready) {
            need = "press Enter again: the values it needs are there now";
        } else if (!sets.empty()) {
            need = "enter ";
            for (std::size_t i = 0; i < sets.size(); ++i) {
                if (i > 0) need += ", or ";
                std::vector<std::string> names;
                for (int n : sets[i]) names.push_back(name(n));
                need += joined(names);
            }
        } else if (failed) {
            need = "its formula failed (see above)";
        } else {
            continue;
        }
        auto it = std::find_if(hints.begin(), hints.end(),
                               [&](const auto& h) { return h.first == need; });
        // Hints keep the order in which each need first came, and the fields sharing a need are
        // listed on its line.
        if (it == hints.end()) it = hints.insert(hints.end(), {need, {}});
        it->second.push_back(name(fi));
    }
    if (!hints.empty()) {
        lines.emplace_back("Still empty:");
        for (const auto& [need, fields] : hints) {
            std::string who;
            for (std::size_t i = 0; i < fields.size(); ++i) who += (i > 0 ? ", " : "") + fields[i];
            lines.push_back(std::string(kIndent) + who + ": " + need);
        }
    }
    // Added when show() met any number whose 15 digits did not parse back to it exactly.
    if (rounded_) lines.emplace_back("Numbers in the working are shown to 15 significant digits.");
    return w;
}

// --- The operations' descriptions.

namespace detail {
namespace {

std::string_view symbol(Op op) {
    switch (op) {
    // The blanks around each symbol matter, because operand() takes the first blank as the end of
    // a leading number. " ? " is only for a value outside the enum.
    case Op::Add: return " + ";
    case Op::Sub: return " − ";
    case Op::Mul: return " × ";
    case Op::Div: return " ÷ ";
    case Op::Pow: return " ^ ";
    }
    return " ? ";
}

// Maps each operation to Sum, Product or Power, the levels that operand() compares.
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
    // A power groups from the right: its left operand is wrapped even at equal binding and its
    // right one only when it binds less tightly, so pow(pow(a, b), c) shows "(a ^ b) ^ c" and
    // pow(a, pow(b, c)) shows "a ^ b ^ c". Negation binds less tightly than Power, so it is
    // wrapped on either side.
    if (op == Op::Pow)
        wrap = right ? prec < p : prec <= p;
    else
        wrap = prec < p || (right && (prec == p || prec == Term::Negation));
    // A number is written without blanks, so a blank ends it.
    const std::size_t end = text.find(' ');
    if (right && !wrap && end != std::string::npos) {
        // A '-' before a digit marks a negative number, and "−" (U+2212) marks a negation built by
        // trace(); only the number is split off, while a negation wraps the whole term.
        if (text.size() > 1 && text[0] == '-' && std::isdigit(static_cast<unsigned char>(text[1])))
            return parenthesized(text.substr(0, end)) + text.substr(end);
        wrap = text.starts_with("−");
    }
    return wrap ? parenthesized(text) : text;
}

// "(Final Velocity − Initial Velocity)", "Time", "Time ^ 2": a power is one
// piece already and needs no parentheses around it.
std::string described(const Term* t) {
    // Power and Atom stand bare; a sum, product or negation is parenthesized.
    return t->prec >= Term::Power ? t->formula : parenthesized(t->formula);
}

std::string too_large(Recorder& rec) {
    // The reason used for any failure not explained by an operand, a zero divisor or a negative
    // base; the limit is shown in the regional format.
    return "a result too large to compute (beyond about " + rec.show(1.79e308) + ")";
}

std::string failure_of(Recorder& rec, Op op, Value a, Value b, const Term* ta, const Term* tb) {
    // A failed operand's own reason wins, the left one first, so the earliest cause is what the
    // user reads. The tests below match those of plain_pow() and operator/, e.g. base -4 with
    // exponent 0.5 gives "square root of a negative number: X is -4".
    if (!a.ok()) return ta->failure;
    if (!b.ok()) return tb->failure;
    switch (op) {
    case Op::Div:
        if (b.get() == 0.0) return "division by zero: " + described(tb) + " is 0";
        break;
    case Op::Pow: {
        const double base = a.get();
        const double exponent = b.get();
        if (base < 0.0 && std::trunc(exponent) != exponent) {
            const std::string what =
                exponent == 0.5 ? "square root" : "power " + rec.show(exponent);
            return what + " of a negative number: " + described(ta) + " is " + rec.show(base);
        }
        if (base == 0.0 && exponent < 0.0)
            return "division by zero: " + described(ta) + " is 0, raised to the power " +
                   rec.show(exponent);
        break;
    }
    default: break;
    }
    return too_large(rec);
}

}  // namespace

Value trace(Op op, Value a, Value b, Value result) {
    // trace() is only reached when at least one operand carries a term; the Recorder comes from
    // that operand, and the other one gets a term from term_of().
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
    // A failed result still gets a term whose failure states why; the 0.0 only fills the slot.
    std::string failure = result.ok() ? std::string() : failure_of(rec, op, a, b, ta, tb);
    const Term* t = rec.make(std::move(formula), std::move(numbers), prec_of(op), prec_of(op),
                             std::move(failure));
    return Value::traced(result.ok() ? result.get() : 0.0, result.ok(), t);
}

Value trace(Fn fn, Value a, Value result) {
    // Only called when the operand carries a term, so a.term() is not null here.
    Recorder& rec = *a.term()->recorder;
    const Term* ta = a.term();
    std::string formula;
    std::string numbers;
    Term::Prec prec = Term::Atom;
    if (fn == Fn::Neg) {
        prec = Term::Negation;
        // A negation wraps anything that binds no more tightly than itself: "−(a + b)", "−(−x)".
        // Its numbers use number_prec, so a negative number shows as "−(-3)". Functions always
        // wrap their operand and bind as an atom: "sin(x)".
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
        // A failed operand passes its reason on; a negative square root is named with the
        // operand's value; anything else falls back to too_large().
        if (!a.ok())
            failure = ta->failure;
        else if (fn == Fn::Sqrt && a.get() < 0.0)
            failure =
                "square root of a negative number: " + described(ta) + " is " + rec.show(a.get());
        else
            failure = too_large(rec);
    }
    const Term* t =
        rec.make(std::move(formula), std::move(numbers), prec, prec, std::move(failure));
    return Value::traced(result.ok() ? result.get() : 0.0, result.ok(), t);
}

}  // namespace detail
}  // namespace zentory::eval
