# SPDX-License-Identifier: GPL-3.0-or-later
"""The C++ mutants: small faults found as text patterns in the sources, one
line or one statement at a time. Comments, strings, preprocessor lines and
compile-time checks are never mutated."""

from __future__ import annotations

import dataclasses
import re
import zlib

# How far a moved or resized field goes: most of a 360-twip row.
FIELD_SHIFT = 270


@dataclasses.dataclass(frozen=True)
class Mutant:
    file: str  # relative to the repository root
    operator: str
    first: int  # 0-based index of the first line replaced
    count: int  # how many original lines are replaced
    lines: tuple[str, ...]  # the replacement lines, with their newlines
    description: str  # one line, how the equivalence table names it

    @property
    def line(self) -> int:
        return self.first + 1

    @property
    def folder(self) -> str:
        """The top folder under src/ ("src/eval", "src/panels", ...)."""
        return "/".join(self.file.split("/")[:2])


# ---------------------------------------------------------------- source scan


def code_mask(text: str) -> str:
    """The text with comments, string and character literals and preprocessor
    lines replaced by blanks (newlines kept), so that patterns match code
    only."""
    out = list(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            while i < n and text[i] != "\n":
                out[i] = " "
                i += 1
            continue
        if c == "\n":
            line_start = True
            i += 1
            continue
        if not c.isspace():
            line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                out[i] = " "
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            for k in range(i, end):
                if text[k] != "\n":
                    out[k] = " "
            i = end
        elif c in "\"'":
            # A digit separator (1'000) is not a character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum():
                i += 1
                continue
            k = i + 1
            while k < n and text[k] != c and text[k] != "\n":
                k += 2 if text[k] == "\\" else 1
            for m in range(i, min(k + 1, n)):
                out[m] = " "
            i = k + 1
        else:
            i += 1
    return "".join(out)


def split_keep(text: str) -> list[str]:
    return text.splitlines(keepends=True)


def normal(s: str) -> str:
    return " ".join(s.split())


def stable_pick(key: str, choices: list) :
    """One of `choices`, the same for the same key on every run."""
    return choices[zlib.crc32(key.encode()) % len(choices)]


def line_mutant(path, op, lines, index, new_line) -> Mutant:
    return Mutant(path, op, index, 1, (new_line,),
                  f"{op}: {normal(lines[index])} => {normal(new_line)}")


# Names of layout values: positions and sizes in twips and font sizes. A
# changed last digit there moves a caption by a fraction of a pixel, which
# nothing can see; moved fields have an operator of their own.
LAYOUT_LINE = re.compile(
    r"\.(box|x1|y1|x2|y2|width|height|left|top|window_width|window_height|points)\s*="
    r"|Face::|\bconstexpr\s+int\s+k\w*[WH]\d*\s*=|\bRect\s*\{")

NUMBER = re.compile(r"(?<![\w.])(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?(?![\w.'])")

# Where an operand can start: after one of these characters or after `return`.
OPERAND_START = "(,=?:{[+-*/<>!&|"


def starts_operand(mask: str, at: int, previous_line: str = "") -> bool:
    """Whether an expression's operand can start at `at`: what comes before it
    is an operator, an opening bracket, a comma or `return`."""
    before = mask[:at].rstrip()
    if before:
        if before.endswith(("->", "++", "--")):
            return False
        return before[-1] in OPERAND_START or bool(re.search(r"\breturn$", before))
    return previous_line.rstrip()[-1:] in tuple(OPERAND_START)


def op_arith(path, lines, masks):
    swap = {"+": "-", "-": "+", "*": "/", "/": "*"}
    for i, (line, mask) in enumerate(zip(lines, masks)):
        for m in re.finditer(r"(?<=\s)([-+*/])(=?)(?=\s)", mask):
            new = line[:m.start()] + swap[m.group(1)] + m.group(2) + line[m.end():]
            yield line_mutant(path, "arith", lines, i, new)
        # Operators held as data: {'+', 273}.
        for m in re.finditer(r"'([-+*/])'", line):
            if mask[m.start():m.end()].strip():
                continue
            if re.match(r"\s*case\b", line):
                continue
            new = line[:m.start() + 1] + swap[m.group(1)] + line[m.start() + 2:]
            yield line_mutant(path, "arith", lines, i, new)


def op_sign(path, lines, masks, blocks):
    """Drops a unary minus."""
    for i, (line, mask) in enumerate(zip(lines, masks)):
        if blocks[i].kind == 2:
            continue
        for m in re.finditer(r"-(?=[\w(.])", mask):
            before = mask[:m.start()].rstrip()
            if m.start() > 0 and mask[m.start() - 1] == "-":
                continue
            if before and before[-1] not in "(,=?:{[+-*/<>!" and not before.endswith("return"):
                continue
            if not before and i > 0 and masks[i - 1].rstrip()[-1:] not in "(,=?:{[+-*/":
                continue
            new = line[:m.start()] + line[m.end():]
            yield line_mutant(path, "sign", lines, i, new)


def op_const(path, lines, masks, blocks):
    """Changes the last digit of a number's mantissa. Default values of members
    are left alone: the tables set every member that matters."""
    for i, (line, mask) in enumerate(zip(lines, masks)):
        if LAYOUT_LINE.search(mask) or blocks[i].kind == 2:
            continue
        for m in NUMBER.finditer(mask):
            mantissa = m.group(1)
            digits = [k for k, ch in enumerate(mantissa) if ch.isdigit()]
            if not digits:
                continue
            k = digits[-1]
            d = int(mantissa[k])
            new_digit = str(d + 1 if d < 9 else d - 1)
            at = m.start() + k
            new = line[:at] + new_digit + line[at + 1:]
            yield line_mutant(path, "const", lines, i, new)


def op_compare(path, lines, masks):
    flips = {"<": ("<=", ">="), "<=": ("<", ">"), ">": (">=", "<="), ">=": (">", "<"),
             "==": ("!=",), "!=": ("==",)}
    for i, (line, mask) in enumerate(zip(lines, masks)):
        for m in re.finditer(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)", mask):
            for repl in flips[m.group(1)]:
                new = line[:m.start()] + repl + line[m.end():]
                yield line_mutant(path, "compare", lines, i, new)
        # A dropped negation: !a.ok() becomes a.ok().
        for m in re.finditer(r"!(?=[\w(])", mask):
            new = line[:m.start()] + line[m.end():]
            yield line_mutant(path, "compare", lines, i, new)


def operand_span(mask: str, at: int, step: int) -> int:
    """From `at`, the far end of the operand of && or || on that side: up to an
    unmatched bracket, a comma, a ';', '?' or ':', an assignment, a 'return',
    another && or ||."""
    opening, closing = ("([{", ")]}") if step > 0 else (")]}", "([{")
    depth = 0
    k = at
    while 0 <= k < len(mask):
        c = mask[k]
        if c in opening:
            depth += 1
        elif c in closing:
            if depth == 0:
                break
            depth -= 1
        elif depth == 0:
            pair = mask[k:k + 2] if step > 0 else mask[k - 1:k + 1]
            assignment = c == "=" and mask[k - 1] not in "=<>!" and mask[k + 1] != "="
            scope = c == ":" and ":" in (mask[k - 1], mask[k + 1])
            keyword = step < 0 and re.search(r"\breturn$", mask[:k + 1])
            if (c in ",;?" or (c == ":" and not scope) or assignment or keyword
                    or pair in ("&&", "||")):
                break
        k += step
    return k - step


def op_logic(path, lines, masks):
    """Swaps && and ||, and drops either operand of one."""
    for i, (line, mask) in enumerate(zip(lines, masks)):
        for m in re.finditer(r"(?<=\s)(&&|\|\|)(?=\s)", mask):
            other = "||" if m.group(1) == "&&" else "&&"
            yield line_mutant(path, "logic", lines, i, line[:m.start()] + other + line[m.end():])
            right_end = operand_span(mask, m.end() + 1, +1)
            left_start = operand_span(mask, m.start() - 2, -1)
            while left_start < m.start() and line[left_start].isspace():
                left_start += 1
            while right_end > m.end() and line[right_end].isspace():
                right_end -= 1
            if line[right_end + 1:].strip() == "" or line[:left_start].strip() == "":
                continue  # an operand runs on to another line
            yield line_mutant(path, "logic", lines, i, line[:m.start()].rstrip() + line[right_end + 1:])
            yield line_mutant(path, "logic", lines, i, line[:left_start] + line[m.end():].lstrip())


def op_field(path, text, mask):
    """Moves a field's box up and down by most of a row, sideways by as much,
    and makes it as much wider or narrower."""
    lines = split_keep(text)
    starts = [0]
    for ln in lines:
        starts.append(starts[-1] + len(ln))
    pattern = re.compile(
        r"\.name\s*=\s*[^,]*,\s*\.box\s*=\s*\{\s*([^,{}]+),\s*([^,{}]+),\s*([^,{}]+),")
    for m in pattern.finditer(mask):
        name = re.search(r'"([^"]*)"', text[m.start():m.end()])
        name = name.group(1) if name else "?"
        variants = [(2, "y", "-"), (2, "y", "+"),
                    (1, "x", stable_pick(f"{path}:{name}:x", ["-", "+"])),
                    (3, "w", stable_pick(f"{path}:{name}:w", ["-", "+"]))]
        for group, what, sign in variants:
            start, end = m.span(group)
            value = text[start:end].strip()
            index = max(k for k in range(len(lines)) if starts[k] <= start)
            line = lines[index]
            col_start, col_end = start - starts[index], end - starts[index]
            new = f"{line[:col_start]}{value} {sign} {FIELD_SHIFT}{line[col_end:]}"
            yield Mutant(path, "field", index, 1, (new,),
                         f"field: {name} {what} {sign}{FIELD_SHIFT}")


CONTROL = re.compile(r"\s*(\}|\{|case\b|default\b|if\b|for\b|while\b|else\b|switch\b|do\b|"
                     r"return\b|break\b|continue\b|public:|private:|protected:)")
DECLARES = re.compile(r"^\s*(?:(?:const|constexpr|static|auto)\s+)*[\w:<>,]+[&*]?\s+(\w+)\s*[=({;]")
# Also a type with spaces in its template arguments (std::pair<int, int> p;).
LONG_DECLARES = re.compile(r"^\s*(?:(?:const|constexpr|static)\s+)*[\w:]+<[^;=(){}]*>[&*]?\s+\w+\s*[=({;]")

TYPE_OPENER = re.compile(r"\b(struct|class|union|enum)\b[^;{}()]*$")
BLOCK_OPENER = re.compile(r"(\)|\belse|\bdo|\bconst|\boverride|\bnoexcept|\bmutable|\btry|"
                          r"->\s*[\w:<>]+)$")

CONSTANT_START = re.compile(r"(\w\s*;|=\s*[-\w.']+\s*;|\{\s*\}\s*;)\s*$")


@dataclasses.dataclass(frozen=True)
class Block:
    depth: int
    kind: int  # 1 statements, 2 a type's body, 0 a namespace or an initializer
    in_function: bool  # inside a function body, however deep


def code_blocks(mask: str) -> list[Block]:
    """For each line, the innermost brace open at its start: its depth and kind
    (1 for a block of statements: a function body, a branch, a loop; 2 for the
    body of a type; 0 for a namespace or an initializer), and whether a
    function body encloses it."""
    result = [Block(0, 0, False)]
    stack: list[int] = []
    for pos, c in enumerate(mask):
        if c == "{":
            before = mask[max(0, pos - 200):pos].rstrip()
            if BLOCK_OPENER.search(before):
                stack.append(1)
            elif TYPE_OPENER.search(before):
                stack.append(2)
            else:
                stack.append(0)
        elif c == "}" and stack:
            stack.pop()
        elif c == "\n":
            result.append(Block(len(stack), stack[-1] if stack else 0, 1 in stack))
    return result


def previous_code(masks, i) -> str:
    for k in range(i - 1, -1, -1):
        if masks[k].strip():
            return masks[k].rstrip()
    return ""


def statements(lines, masks, blocks):
    """Statements in blocks of statements: (first line, line count), each
    ending with ';' at its own nesting depth, and starting where the code
    before it ended a statement or opened a block."""
    out = []
    i = 0
    while i < len(lines):
        mask = masks[i]
        if blocks[i].kind != 1 or not mask.strip() or CONTROL.match(mask):
            i += 1
            continue
        level = 0
        k = i
        ok = False
        while k < len(lines):
            for c in masks[k]:
                if c in "([{":
                    level += 1
                elif c in ")]}":
                    level -= 1
            if level < 0:
                break
            if level == 0 and masks[k].rstrip().endswith(";"):
                ok = True
                break
            k += 1
        if ok:
            out.append((i, k - i + 1))
            i = k + 1
        else:
            i += 1
    return out


def op_swap(path, lines, masks, blocks):
    stmts = statements(lines, masks, blocks)
    for (a, na), (b, nb) in zip(stmts, stmts[1:]):
        if a + na != b:
            continue
        if blocks[a] != blocks[b]:
            continue
        indent = lambda s: len(s) - len(s.lstrip())
        if indent(lines[a]) != indent(lines[b]):
            continue
        text_a = "".join(masks[a:a + na])
        text_b = "".join(masks[b:b + nb])
        # A declaration swapped with a statement that uses it does not compile.
        declared_a, declared_b = DECLARES.match(text_a), DECLARES.match(text_b)
        # Two declarations read what they read in either order, and a variable
        # that starts as a constant can start a statement earlier or later.
        if declared_a and declared_b:
            continue
        if any(d and CONSTANT_START.search(t) for d, t in ((declared_a, text_a),
                                                          (declared_b, text_b))):
            continue
        if declared_a and re.search(rf"\b{declared_a.group(1)}\b", text_b):
            continue
        if declared_b and re.search(rf"\b{declared_b.group(1)}\b", text_a):
            continue
        new = tuple(lines[b:b + nb]) + tuple(lines[a:a + na])
        desc = ("swap: " + normal("".join(lines[a:a + na])) + " <=> " +
                normal("".join(lines[b:b + nb])))
        yield Mutant(path, "swap", a, na + nb, new, desc)


def op_delete(path, lines, masks, blocks):
    """Deletes a statement that is no declaration: a call such as r.put7(...)
    or r.step7(...), an assignment, an increment. What stood there becomes an
    empty statement, so that an if or a loop keeps its body."""
    for first, count in statements(lines, masks, blocks):
        text = "".join(masks[first:first + count])
        if DECLARES.match(text) or LONG_DECLARES.match(text) or re.match(r"\s*(goto|throw|co_\w+|Q_UNREACHABLE)\b", text):
            continue
        if previous_code(masks, first)[-1:] not in (";", "{", "}", ")", ":") and not re.search(
                r"\b(else|do)$", previous_code(masks, first)):
            continue  # the line continues an expression
        indent = lines[first][:len(lines[first]) - len(lines[first].lstrip())]
        yield Mutant(path, "delete", first, count, (indent + ";\n",),
                     "delete: " + normal("".join(lines[first:first + count])))


# The checked operations, and the library's, each with the function that is
# easily written in its place. A square root taken away is written as the
# bare operand in brackets.
FUNCTIONS = {"sin": "cos", "cos": "sin", "tan": "atan", "atan": "tan", "sqrt": "",
             "asin": "acos", "acos": "asin", "min": "max", "max": "min",
             "floor": "ceil", "ceil": "floor", "trunc": "round", "round": "trunc",
             "qMin": "qMax", "qMax": "qMin"}
FUNCTION_CALL = re.compile(r"(?<![\w.>:])((?:std::)?)(" + "|".join(FUNCTIONS) + r")(?=\s*\()")
FUNCTION_TAG = re.compile(r"\bFn::(Sin|Cos|Tan|Atan)\b")


def op_function(path, lines, masks):
    """Calls the wrong function: sin for cos, atan for tan, min for max, a
    square root left out; and the working's record of them (Fn::Sin)."""
    tags = {"Sin": "Cos", "Cos": "Sin", "Tan": "Atan", "Atan": "Tan"}
    for i, (line, mask) in enumerate(zip(lines, masks)):
        for m in FUNCTION_CALL.finditer(mask):
            # A declaration (Value sin(Value radians)) is no call.
            if not starts_operand(mask, m.start(), previous_code(masks, i)):
                continue
            other = FUNCTIONS[m.group(2)]
            new = line[:m.start()] + (m.group(1) + other if other else "") + line[m.end():]
            yield line_mutant(path, "function", lines, i, new)
        for m in FUNCTION_TAG.finditer(mask):
            if re.match(r"\s*case\b", mask):
                continue  # two labels of one case do not compile
            new = line[:m.start(1)] + tags[m.group(1)] + line[m.end(1):]
            yield line_mutant(path, "function", lines, i, new)


# ------------------------------------------------- variables and enumerators

NOT_A_TYPE = {"return", "else", "case", "delete", "new", "throw", "goto", "using", "typedef",
              "co_return", "co_yield", "co_await", "Q_EMIT", "emit", "namespace", "struct",
              "class", "enum", "template", "operator", "friend", "public", "private",
              "protected", "if", "while", "for", "switch", "do", "sizeof", "auto", "decltype",
              "typename", "default", "break", "continue", "not", "and", "or"}
DECLARATION = re.compile(
    r"(?:^|(?<=[;({,]))\s*"
    r"((?:(?:const|constexpr|static|unsigned|signed|long|short)\s+)*"
    r"[A-Za-z_][\w:]*(?:<[^;=(){}]*>)?(?:\s+const)?\s*[&*]*)"
    r"\s*(?<=[\s&*])([A-Za-z_]\w*)\s*(?==[^=]|\{|;|:(?!:)|,|\)|\[)")
NUMERIC = {"double", "float", "int", "long", "longlong", "short", "Value", "qreal",
           "eval::Value", "qsizetype", "std::int64_t", "std::int32_t", "long long"}


def norm_type(t: str) -> str:
    t = re.sub(r"\b(const|constexpr|static)\b", " ", t)
    return "".join(t.replace("&", " ").split())


@dataclasses.dataclass
class Variable:
    name: str
    type: str
    line: int  # where it is declared
    column: int
    const: bool = False


def function_spans(blocks) -> list[tuple[int, int]]:
    """(first line, last line) of each run of lines inside a function body."""
    spans = []
    start = None
    for i, b in enumerate(blocks):
        if b.in_function and start is None:
            start = i
        elif not b.in_function and start is not None:
            spans.append((start, i - 1))
            start = None
    if start is not None:
        spans.append((start, len(blocks) - 1))
    return spans


def closing_bracket(text: str, open_at: int) -> int:
    """Where the bracket opened at `open_at` closes, or -1."""
    depth = 0
    for pos in range(open_at, len(text)):
        if text[pos] == "(":
            depth += 1
        elif text[pos] == ")":
            depth -= 1
            if depth == 0:
                return pos
    return -1


def parameters(masks, first_body_line) -> list[Variable]:
    """The named parameters of the function whose body starts on the line
    after `first_body_line - 1` (the line with the opening brace is the one
    before the first line inside)."""
    k = first_body_line - 1
    text = ""
    while k >= 0 and k >= first_body_line - 8:
        text = masks[k] + text
        if re.search(r"[;}]\s*$", masks[k - 1] if k > 0 else ";"):
            break
        k -= 1
    head = text[:text.rfind("{")] if "{" in text else text
    open_at = head.find("(")
    if open_at < 0:
        return []
    close_at = closing_bracket(head, open_at)
    if close_at < 0:
        return []
    found = []
    for part in re.split(r",(?![^<]*>)", head[open_at + 1:close_at]):
        part = part.split("=")[0].strip()
        m = re.match(r"(.*?[\w>&*\s])([A-Za-z_]\w*)\s*$", part)
        if m and m.group(1).strip() and m.group(1).split()[-1] not in NOT_A_TYPE and \
                "auto" not in re.findall(r"\w+", m.group(1)):
            found.append(Variable(m.group(2), norm_type(m.group(1)), k, 0,
                                  bool(re.search(r"\bconst", m.group(1)))))
    return found


def variables(masks, span) -> list[Variable]:
    first, last = span
    found = parameters(masks, first)
    for i in range(first, last + 1):
        for m in DECLARATION.finditer(masks[i]):
            words = re.findall(r"\w+", m.group(1))
            if not words or words[0] in NOT_A_TYPE or m.group(2) in NOT_A_TYPE or "auto" in words:
                continue
            if re.fullmatch(r"[\w:]+", m.group(1).strip()) and m.group(1).strip() in NOT_A_TYPE:
                continue
            found.append(Variable(m.group(2), norm_type(m.group(1)), i, m.start(2),
                                  bool(re.search(r"\bconst", m.group(1)))))
    return found


IDENTIFIER = re.compile(r"(?<![\w.>:])([A-Za-z_]\w*)\b(?!\s*(?:\(|::))")


def uses(mask: str, names: set[str]):
    """Reads and writes of the named variables on a line: not a member
    (a.x, p->x), not qualified (ns::x), not called (f(...))."""
    for m in IDENTIFIER.finditer(mask):
        if m.group(1) in names:
            if mask[:m.start()].rstrip().endswith("->"):
                continue
            yield m


def enumerations(text: str, mask: str) -> list[list[str]]:
    """The enumerators of each enum the file declares, in order; a last one
    that only counts the others (kUnits, kCount) is left out."""
    found = []
    for m in re.finditer(r"\benum\s+(?:class\s+|struct\s+)?(\w+)?\s*(?::\s*[\w:]+\s*)?\{([^}]*)\}",
                         mask):
        members = [re.match(r"\s*(\w+)", part).group(1)
                   for part in m.group(2).split(",") if part.strip()]
        members = [x for x in members if not re.fullmatch(r"k?(Units|Count|Num\w*)", x)]
        if len(members) >= 2:
            found.append((m.span(), members))
    return found


def op_operand(path, lines, masks, blocks, enums_by_member):
    """Reads or writes the wrong thing: another field of the same panel (an
    enumerator of the same enum), or another variable of the same type that
    is declared before it in the same function."""
    mask_text = "".join(masks)
    starts = [0]
    for ln in masks:
        starts.append(starts[-1] + len(ln))
    local = enumerations("".join(lines), mask_text)
    declaring = [span for span, _ in local]
    members_of = {}
    for _, members in local:
        for x in members:
            members_of.setdefault(x, members)
    # Enumerators: unqualified ones of this file's enums, and qualified ones
    # (Term::Atom, MenuId::Physics) of any enum of the sources.
    for i, (line, mask) in enumerate(zip(lines, masks)):
        if re.match(r"\s*case\b", mask):
            continue  # two labels of one case do not compile
        for m in re.finditer(r"(?<![\w.>])((?:\w+::)?)([A-Za-z_]\w*)\b(?!\s*(?:\(|::))", mask):
            name = m.group(2)
            at = starts[i] + m.start(2)
            if any(a <= at < b for a, b in declaring):
                continue
            if m.group(1):
                members = enums_by_member.get(name)
            else:
                if m.start() > 0 and mask[m.start() - 1] == ":":
                    continue
                members = members_of.get(name)
            if not members or name not in members:
                continue
            others = [x for x in members if x != name]
            other = stable_pick(f"{path}:{normal(line)}:{m.start(2)}", others)
            new = line[:m.start(2)] + other + line[m.end(2):]
            yield line_mutant(path, "operand", lines, i, new)
    # Variables of the same type.
    for span in function_spans(blocks):
        found = variables(masks, span)
        by_name = {}
        for v in found:
            by_name.setdefault(v.name, []).append(v)
        for i in range(span[0], span[1] + 1):
            line, mask = lines[i], masks[i]
            for m in uses(mask, set(by_name)):
                name = m.group(1)
                mine = [v for v in by_name[name] if (v.line, v.column) <= (i, m.start())]
                if not mine:
                    continue
                v = mine[-1]
                if v.line == i and v.column == m.start():
                    continue  # the declaration itself
                written = re.match(r"\s*(=[^=]|\+=|-=|\*=|/=|\+\+|--)", mask[m.end():]) or \
                    re.search(r"(\+\+|--)\s*$", mask[:m.start()])
                others = sorted({w.name for w in found
                                 if w.type == v.type and w.name != name
                                 and w.line < i and not (written and w.const)})
                if not others:
                    continue
                other = stable_pick(f"{path}:{normal(line)}:{m.start()}", others)
                new = line[:m.start()] + other + line[m.end():]
                yield line_mutant(path, "operand", lines, i, new)


NUMERIC_CALL = re.compile(r"(?<![\w.>:])(?:r\.)?(q|num|single|pow|sqrt|sin|cos|tan|atan|"
                          r"radians)\s*\(")


def op_negate(path, lines, masks, blocks):
    """Adds a negation: a condition turned round (if (!(c))), or a unary minus
    before a number read, a checked operation or a numeric variable."""
    for i, (line, mask) in enumerate(zip(lines, masks)):
        for m in re.finditer(r"\b(if|while)\s*\(", mask):
            if re.match(r"\s*constexpr", mask[m.end() - 1:]) or mask[m.end():].startswith(" constexpr"):
                continue
            close = closing_bracket(mask, m.end() - 1)
            if close < 0 or ";" in mask[m.end():close]:
                continue
            new = line[:m.end()] + "!(" + line[m.end():close] + ")" + line[close:]
            yield line_mutant(path, "negate", lines, i, new)
        if not blocks[i].in_function:
            continue
        for m in NUMERIC_CALL.finditer(mask):
            if starts_operand(mask, m.start(), previous_code(masks, i)) and \
                    not mask[:m.start()].rstrip().endswith("-"):
                new = line[:m.start()] + "-" + line[m.start():]
                yield line_mutant(path, "negate", lines, i, new)
    for span in function_spans(blocks):
        found = variables(masks, span)
        numeric = {v.name for v in found if v.type in NUMERIC}
        for i in range(span[0], span[1] + 1):
            line, mask = lines[i], masks[i]
            for m in uses(mask, numeric):
                after = mask[m.end():].lstrip()
                if re.match(r"(\.|->|=[^=]|\+=|-=|\*=|/=|\+\+|--|\[)", after):
                    continue  # written, not read
                if not starts_operand(mask, m.start(), previous_code(masks, i)):
                    continue
                before = mask[:m.start()].rstrip()
                if before.endswith(("-", "&", "[", "{")) or re.search(r"\b(case|goto)$", before):
                    continue
                # Its own declaration, or a parameter list.
                if any(v.line == i and v.column == m.start() for v in found):
                    continue
                new = line[:m.start()] + "-" + line[m.start():]
                yield line_mutant(path, "negate", lines, i, new)


# ------------------------------------------------------------------ all of it

OPERATORS = ("arith", "sign", "const", "compare", "logic", "swap", "field", "delete",
             "operand", "function", "negate")


def masked(text: str) -> str:
    # Compile-time checks change no behaviour; a mutant there only fails to build.
    return re.sub(r"static_assert[^;]*;", lambda m: re.sub(r"[^\n]", " ", m.group(0)),
                  code_mask(text))


def enum_registry(sources: dict[str, str]) -> dict[str, list[str]]:
    """Enumerator name -> its enum's enumerators, over every source; names
    that two enums share are left out."""
    table: dict[str, list[str]] = {}
    shared = set()
    for text in sources.values():
        for _, members in enumerations(text, masked(text)):
            for x in members:
                if x in table and table[x] != members:
                    shared.add(x)
                table.setdefault(x, members)
    for x in shared:
        del table[x]
    return table


def mutants_of(path: str, text: str, enums: dict[str, list[str]] | None = None) -> list[Mutant]:
    mask = masked(text)
    lines = split_keep(text)
    masks = split_keep(mask)
    blocks = code_blocks(mask)
    found: dict[str, Mutant] = {}
    generators = [op_arith(path, lines, masks), op_sign(path, lines, masks, blocks),
                  op_const(path, lines, masks, blocks), op_compare(path, lines, masks),
                  op_logic(path, lines, masks), op_field(path, text, mask),
                  op_swap(path, lines, masks, blocks), op_delete(path, lines, masks, blocks),
                  op_operand(path, lines, masks, blocks, enums or {}),
                  op_function(path, lines, masks), op_negate(path, lines, masks, blocks)]
    for gen in generators:
        for m in gen:
            if "".join(m.lines) != "".join(lines[m.first:m.first + m.count]):
                found.setdefault(m.description, m)
    return list(found.values())
