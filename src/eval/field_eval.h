// SPDX-License-Identifier: GPL-3.0-or-later
// How a calculator reads, computes and writes numbers: the number parse, checked
// arithmetic, statements under the skip rule and the two text forms.
// Plain C++: the caller supplies the user's separators.
#pragma once

#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zentory::eval {

struct Term;
class Recorder;

// The user's regional separators, as UTF-8 text (a separator may be one
// multi-byte character, such as a narrow no-break space), and the digit zero
// of the script the text forms write digits in; the other nine follow it.
struct NumberFormat {
    std::string decimal = ".";
    std::string group = ",";
    char32_t zero = U'0';
};

// The digit scripts the number parse reads besides ASCII, by their zero.
inline constexpr char32_t kArabicIndicZero = U'\u0660';
inline constexpr char32_t kExtendedArabicIndicZero = U'\u06F0';
inline constexpr char32_t kFullWidthZero = U'\uFF10';
// Whether the number parse reads the digits that start at zero.
constexpr bool reads_digits(char32_t zero) {
    return zero == U'0' || zero == kArabicIndicZero || zero == kExtendedArabicIndicZero ||
           zero == kFullWidthZero;
}

// Number parse: blanks around the number, an optional sign, digits with at most
// one decimal separator (group separators before it are skipped), an optional
// exponent. Fails on anything else and on a magnitude beyond the double range.
// Runs in time linear in the text's length.
//
// Besides the exact characters of fmt it reads what keyboards of the region
// type for them: the digits of every script of reads_digits(); U+2212 MINUS
// SIGN as "-"; "." as the decimal separator when fmt's is no ASCII character
// and "." does not group; any of space, U+00A0, U+2009 and U+202F when the
// group separator is one of them; "'" and U+2019 alike when it is one of those.
std::optional<double> parse_number(std::string_view text, const NumberFormat& fmt);

// Whether the text is a number the parse would read but for its magnitude,
// which lies beyond the double range: "1e309", or 309 digits before the point.
bool beyond_double_range(std::string_view text, const NumberFormat& fmt);

// The number parse rounded to single precision; fails when the rounding leaves
// the single-precision range.
std::optional<double> parse_single(std::string_view text, const NumberFormat& fmt);

// The 7-digit form: rounded to single precision, then to 7 significant digits;
// exponent form below 1E-4 and from 1E+7. Empty when the value lies outside the
// single-precision range (the statement then fails).
// Ties at the last digit go to the even digit, applied to the exact binary
// value: 12345675 is written 1.234568E+07.
std::optional<std::string> format7(double value, const NumberFormat& fmt);

// The 15-digit form: 15 significant digits of the double itself; exponent form
// below 1E-4 and from 1E+15. Ties go to the even digit as in format7. Empty only
// for a value that is not finite.
std::optional<std::string> format15(double value, const NumberFormat& fmt);

// A number inside a statement. Every operation is checked: a division by zero,
// an overflow, the root of a negative number or a forbidden power makes the
// result failed, and a failed operand fails everything computed from it. A
// statement whose value failed writes nothing.
//
// While the working of an Enter is recorded, a value also carries its term:
// how it came about, as a formula in quantity names and in numbers, and why it
// failed. Operations on values without a term skip that entirely.
//
// A value is two machine words, so that it is passed and returned in
// registers: the number, and the term. A failed value holds NaN, which no
// field's text and no checked operation yields otherwise.
class Value {
public:
    constexpr Value(double v) : v_(v) {}  // NOLINT(google-explicit-constructor)
    static constexpr Value failed() { return Value(kFailed); }
    static constexpr Value traced(double v, bool ok, const Term* term) {
        Value x(ok ? v : kFailed);
        x.term_ = term;
        return x;
    }

    constexpr bool ok() const { return v_ == v_; }  // false only for NaN
    // Only meaningful when ok().
    constexpr double get() const { return v_; }
    // How the value came about; null unless the working is being recorded.
    constexpr const Term* term() const { return term_; }

    friend Value operator+(Value a, Value b);
    friend Value operator-(Value a, Value b);
    friend Value operator*(Value a, Value b);
    friend Value operator/(Value a, Value b);
    friend Value operator-(Value a);

private:
    static constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();
    double v_;
    const Term* term_ = nullptr;
};
static_assert(sizeof(Value) <= 2 * sizeof(double), "a Value is passed in two registers");

// Declared here too so that working values, which convert to Value, take part.
Value operator+(Value a, Value b);
Value operator-(Value a, Value b);
Value operator*(Value a, Value b);
Value operator/(Value a, Value b);
Value operator-(Value a);

Value sqrt(Value a);
// a raised to b: fails for a negative base with an exponent that is not a whole
// number, for zero raised to a negative power, and on overflow.
Value pow(Value a, Value b);
Value sin(Value radians);
Value cos(Value radians);
Value tan(Value radians);
Value atan(Value a);

// The constant every degree-to-radian conversion uses.
inline constexpr double kPi = 3.14159265358979;
// d × 3.14159265358979 / 180, the multiplication first.
Value radians(Value degrees);

// A value kept between the statements of one computation. It starts at 0 and
// keeps its last successfully computed value when a later assignment fails.
class Working {
public:
    // One statement setting the value; returns whether it took place.
    bool set(Value v) {
        if (!v.ok()) return false;
        v_ = v;
        return true;
    }
    operator Value() const { return v_; }  // NOLINT(google-explicit-constructor)
    double get() const { return v_.get(); }

private:
    Value v_ = 0.0;
};

// The texts of one panel's fields, by index. The window, the command-line driver
// and the tests each give a panel's computation this access to its fields.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual std::string text(int field) const = 0;
    virtual void set_text(int field, const std::string& text) = 0;
    // Whether the field's text is not empty; a store can tell without a copy.
    virtual bool filled(int field) const { return !text(field).empty(); }
};

// One run of a computation: reads and writes the fields of its panel by the
// rules above. Each put is one statement: it writes only when the value and its
// text form both succeeded, and otherwise leaves the field as it was.
//
// Given a recorder, the run also records its working: every statement, every
// named working value and every guard, with the formulas as the values
// themselves describe them.
class Run {
public:
    Run(FieldAccess& fields, const NumberFormat& fmt, Recorder* recorder = nullptr)
        : fields_(fields), fmt_(fmt), recorder_(recorder) {}

    // The non-empty test: a text of blanks passes.
    bool filled(int field) const;
    bool empty(int field) const { return !filled(field); }
    // The guard of a step or block: whether every field of `needs` holds
    // text. `targets` are the fields the guarded statements write, which the
    // working names when one of them stays empty.
    bool guard(std::initializer_list<int> needs, std::initializer_list<int> targets);
    // The number parse of the field's text at this moment.
    Value num(int field) const;
    // The single-precision parse of the field's text at this moment.
    Value single(int field) const;
    // Statement writing the 7-digit form; returns whether it wrote.
    bool put7(int field, Value v);
    // Statement writing the 15-digit form; returns whether it wrote.
    bool put15(int field, Value v);

    // One guarded step: when every field of `needs` holds text, the formula
    // runs (reading its fields as it goes) and its value is written into
    // `target`. Returns whether it wrote.
    template <class Formula>
    bool step7(int target, std::initializer_list<int> needs, Formula&& formula) {
        return guard(needs, {target}) && put7(target, formula());
    }
    template <class Formula>
    bool step15(int target, std::initializer_list<int> needs, Formula&& formula) {
        return guard(needs, {target}) && put15(target, formula());
    }

    // A working value that the working shows under its own name; later
    // formulas that use the returned value show the name too.
    Value note(std::string_view name, Value v);
    // A named constant, such as the speed of light.
    Value constant(std::string_view name, double v) const;

    const NumberFormat& format() const { return fmt_; }
    Recorder* recorder() const { return recorder_; }

private:
    FieldAccess& fields_;
    const NumberFormat& fmt_;
    Recorder* recorder_;
};

// The character code of the Enter key, the one key that starts a computation.
inline constexpr int kEnterKey = 13;

}  // namespace zentory::eval
