/*
 * Evaluates the references in a text while reading them, without building a tree. Interpolate
 * finds each dollar sign and TakeReference reads what follows: a plain name with dots, or an
 * expression in braces, which goes to an Evaluator. Its methods call one another from the loosest
 * operator to the tightest, Choice, Binary, Unary, Postfix and Primary, and all consume the same
 * `_rest`. Names are looked up through the chain of scopes, and calls go to CallFunction.
 */
#include "tools/packer/expression.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace plexo::packer {
namespace {

bool StartsName(char c) {
    // The cast matters: isalpha is undefined for negative values, which bytes of UTF-8 text can
    // have where char is signed.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Also takes a leading digit, and may return an empty name, so callers test with StartsName first.
std::string_view TakeName(std::string_view& text) {
    std::size_t length = 0;
    while (length < text.size() && (StartsName(text[length]) || IsDigit(text[length]))) ++length;
    const std::string_view name = text.substr(0, length);
    text.remove_prefix(length);
    return name;
}

Value Lookup(std::string_view name, const Place& place, const Scope& scope) {
    // Scopes come before the built-in words, so content may redefine even `language`. A value
    // found here keeps the place where it was written.
    if (const Value* found = scope.Find(name)) return *found;
    if (name == "true" || name == "false") return {name == "true", place};
    if (name == "null") return {{}, place};
    if (name == "remove") return {Value::Marker::Remove, place};
    if (name == "required") return {Value::Marker::Required, place};
    if (name == "language") return {std::string(kLanguages[scope.variant.language]), place};
    if (name == "aspect") return {std::string(kAspects[scope.variant.aspect]), place};
    place.Fail(fmt::format("there is no value named '{}'", name));
}

Value MemberOf(const Value& map, std::string_view key, const Place& place) {
    if (const Value* found = map.Find(key)) return *found;
    place.Fail(fmt::format("there is no '{}' in {}", key, map.ToJson().Dump()));
}

/// Evaluates while it parses. The branch that a test rules out is parsed without being evaluated.
class Evaluator {
public:
    Evaluator(std::string_view text, const Place& place, const Scope& scope)
        : _text(text), _rest(text), _place(place), _scope(scope) {}

    Value Whole() {
        Value value = Choice();
        SkipSpaces();
        // Anything left over is an error, so "1 2" fails instead of giving 1.
        if (!_rest.empty()) Fail(fmt::format("did not expect '{}'", _rest));
        return value;
    }

private:
    /// From the loosest to the tightest; within a level, the longer spelling first.
    static inline const std::vector<std::vector<std::string_view>> kOperators{
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {".."}, {"+", "-"}, {"*", "/", "%"}};

    [[noreturn]] void Fail(std::string_view problem) const { _place.Fail(fmt::format("${{{}}}: {}", _text, problem)); }

    // find_first_not_of gives npos when only blanks remain; the minimum turns that into the whole
    // rest.
    void SkipSpaces() { _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\n"), _rest.size())); }

    bool Accept(std::string_view token) {
        SkipSpaces();
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) Fail(fmt::format("expected '{}'", token));
    }

    template <class Parse>
    Value OnlyIf(bool taken, Parse parse) {
        // Once skipping, nested branches stay skipped whatever their own test says. The former
        // state returns afterwards.
        const bool wasSkipping = std::exchange(_skipping, _skipping || !taken);
        Value value = parse();
        _skipping = wasSkipping;
        return value;
    }

    Value Choice() {
        Value test = Binary(0);
        if (!Accept("?")) return test;
        // Both branches must be parsed to move past them, but only one is evaluated. So `has(m,
        // 'x') ? m.x : 0` does not fail when x is absent.
        Value yes = OnlyIf(test.IsTrue(), [&] { return Choice(); });
        Expect(":");
        Value no = OnlyIf(!test.IsTrue(), [&] { return Choice(); });
        return test.IsTrue() ? yes : no;
    }

    Value Binary(std::size_t level) {
        if (level == kOperators.size()) return Unary();
        Value left = Binary(level + 1);
        while (true) {
            // Accept consumes the token it matches, so this search also advances the text. That is
            // why "<=" has to be tried before "<".
            const auto found = std::ranges::find_if(kOperators[level], [&](auto token) { return Accept(token); });
            if (found == kOperators[level].end()) return left;
            // When the left side settles the result, it is returned itself, not as a boolean;
            // otherwise the right side is. `false || 5` gives 5.
            const bool decided = (*found == "||" && left.IsTrue()) || (*found == "&&" && !left.IsTrue());
            Value right = OnlyIf(!decided, [&] { return Binary(level + 1); });
            // Folding into `left` groups from the left: 10 - 4 - 3 is 6 - 3, which gives 3.
            if (!decided && !_skipping) left = Apply(*found, std::move(left), right);
        }
    }

    double NumberOf(const Value& value) const {
        if (!value.IsNumber()) Fail(fmt::format("{} is not a number", value.ToJson().Dump()));
        return value.AsNumber();
    }

    Value Apply(std::string_view token, Value left, const Value& right) const {
        if (token == "||" || token == "&&") return right;
        if (token == "==" || token == "!=") {
            const bool numbers = left.IsNumber() && right.IsNumber();
            // Numbers are compared by value, and everything else by its JSON form, so lists and
            // maps are equal when their contents are.
            const bool same = numbers ? left.AsNumber() == right.AsNumber() : left.ToJson() == right.ToJson();
            // For "!=" the second comparison is false, which turns `same` round.
            return {same == (token == "=="), _place};
        }
        if (token == "+" && left.IsList() && right.IsList()) {
            left.Items().insert(left.Items().end(), right.Items().begin(), right.Items().end());
            return left;
        }
        // One text operand is enough: 'a' + 1 gives "a1". This must come before NumberOf, which
        // would refuse the text.
        if (token == "+" && (left.IsText() || right.IsText())) return {left.ToText() + right.ToText(), _place};

        const double a = NumberOf(left);
        const double b = NumberOf(right);
        // The ends are rounded to the nearest whole number: 0.6..2.4 gives 1 and 2.
        if (token == "..") return Range(std::llround(a), std::llround(b), _place);
        if (token[0] == '<') return {token == "<" ? a < b : a <= b, _place};
        if (token[0] == '>') return {token == ">" ? a > b : a >= b, _place};
        if (token == "+") return Value::Number(a + b, _place);
        if (token == "-") return Value::Number(a - b, _place);
        if (token == "*") return Value::Number(a * b, _place);
        if (b == 0) Fail("division by zero");
        // The remainder takes the sign of the divisor: -1 % 3 is -1 - 3 * floor(-1/3), which gives
        // 2.
        return Value::Number(token == "/" ? a / b : a - b * std::floor(a / b), _place);
    }

    Value Unary() {
        if (Accept("!")) return {!Unary().IsTrue(), _place};
        if (!Accept("-")) return Postfix();
        const Value operand = Unary();
        // A skipped operand may be an empty value, on which NumberOf would fail.
        return _skipping ? Value() : Value::Number(-NumberOf(operand), _place);
    }

    Value Postfix() {
        Value value = Primary();
        while (true) {
            // A dot counts only with a name right after it, so `a..b` is left for the range
            // operator.
            if (_rest.size() > 1 && _rest[0] == '.' && StartsName(_rest[1])) {
                _rest.remove_prefix(1);
                const std::string_view key = TakeName(_rest);
                if (!_skipping) value = MemberOf(value, key, _place);
            } else if (Accept("[")) {
                const Value index = Choice();
                Expect("]");
                // Maps take the index as text, so `m[1]` looks for the key "1".
                if (!_skipping) value = value.IsList() ? ItemOf(value, index) : MemberOf(value, index.ToText(), _place);
            } else {
                return value;
            }
        }
    }

    Value ItemOf(const Value& list, const Value& index) const {
        const double at = NumberOf(index);
        // The bounds are tested before the fraction is cut off: 1.9 picks item 1, and -0.5 fails.
        if (at < 0 || at >= static_cast<double>(list.Items().size())) Fail(fmt::format("there is no item {}", at));
        return list.Items()[static_cast<std::size_t>(at)];
    }

    Value::List ListUntil(std::string_view closing) {
        Value::List items;
        // The opening bracket is already taken. Only an empty list may close at once; after a
        // comma another value must follow.
        if (Accept(closing)) return items;
        do items.push_back(Choice());
        while (Accept(","));
        Expect(closing);
        return items;
    }

    Value Primary() {
        if (Accept("(")) {
            Value value = Choice();
            Expect(")");
            return value;
        }
        if (Accept("[")) return {ListUntil("]"), _place};
        // The dollar sign is optional inside braces: `${$a + $b}` equals `${a + b}`.
        Accept("$");
        if (_rest.empty()) Fail("a value is missing");
        if (_rest[0] == '\'' || _rest[0] == '"') return Quoted();
        if (IsDigit(_rest[0])) return Literal();
        if (!StartsName(_rest[0])) Fail(fmt::format("did not expect '{}'", _rest));

        const std::string_view name = TakeName(_rest);
        // Only the parenthesis tells a call from a value, so a value may share its name with a
        // function.
        if (!Accept("(")) return _skipping ? Value() : Lookup(name, _place, _scope);
        Value::List arguments = ListUntil(")");
        // A failure inside the function then names this expression, not the place where an
        // argument was first written.
        for (Value& argument : arguments) argument.MoveTo(_place);
        return _skipping ? Value() : CallFunction(name, arguments, _scope.variant, _place);
    }

    Value Quoted() {
        // Ends at the next quote of the same kind. There are no escapes, so a text with one kind
        // of quote needs the other around it.
        const std::size_t end = _rest.find(_rest[0], 1);
        if (end == _rest.npos) Fail("a quote is not closed");
        Value text(std::string(_rest.substr(1, end - 1)), _place);
        _rest.remove_prefix(end + 1);
        return text;
    }

    Value Literal() {
        // Cut before "..", since from_chars would read "1." from "1..3" and leave ".3", losing the
        // range.
        const std::string_view digits = _rest.substr(0, _rest.find(".."));
        double number = 0;
        _rest.remove_prefix(std::from_chars(digits.data(), digits.data() + digits.size(), number).ptr - digits.data());
        return Value::Number(number, _place);
    }

    std::string_view _text;
    // The part not yet parsed. `_text` stays whole for messages.
    std::string_view _rest;
    const Place& _place;
    const Scope& _scope;
    // While set, the parser advances as usual but does no lookups, calls or arithmetic.
    bool _skipping = false;
};

/// Takes what follows a dollar sign off the front of `rest`.
Value TakeReference(std::string_view& rest, const Place& place, const Scope& scope) {
    if (rest.starts_with('{')) {
        // The first closing brace ends the expression, even one between quotes.
        const std::size_t end = rest.find('}');
        if (end == rest.npos) place.Fail("a ${ is not closed");
        const std::string_view expression = rest.substr(1, end - 1);
        rest.remove_prefix(end + 1);
        return Evaluator(expression, place, scope).Whole();
    }
    Value value = Lookup(TakeName(rest), place, scope);
    // Only a map takes the dot, so that "$name.png" reads as it looks.
    while (value.IsMap() && rest.size() > 1 && rest[0] == '.' && StartsName(rest[1])) {
        rest.remove_prefix(1);
        value = MemberOf(value, TakeName(rest), place);
    }
    return value;
}

}  // namespace

const Value* Scope::Find(std::string_view name) const {
    // The nearest scope wins; outer ones are asked only when it has no such name.
    const Value* const own = values.Find(name);
    return own || !outer ? own : outer->Find(name);
}

Value Interpolate(const std::string& text, const Place& place, const Scope& scope) {
    std::string result;
    std::string_view rest = text;
    for (std::size_t at; (at = rest.find('$')) != rest.npos;) {
        // True when the reference opens the text. If nothing follows it either, the value is
        // returned untouched: "$count" stays the number 3, while "x$count" becomes the text "x3".
        const bool isFirst = rest.size() == text.size() && at == 0;
        result += rest.substr(0, at);
        rest.remove_prefix(at + 1);
        // A dollar sign that starts no reference is plain text, and a doubled one gives a single:
        // "$5" stays, "$$name" becomes "$name".
        if (rest.empty() || !(rest[0] == '{' || StartsName(rest[0]))) {
            result += '$';
            rest.remove_prefix(rest.starts_with('$'));
            continue;
        }
        Value value = TakeReference(rest, place, scope);
        if (isFirst && rest.empty()) return value;
        value.MoveTo(place);
        result += value.ToText();
    }
    return {result.append(rest), place};
}

Value Range(std::int64_t first, std::int64_t last, const Place& place) {
    constexpr std::int64_t kLongest = 100'000;
    // Both ends count, so the most it makes is 100,001 numbers. Repeat counts pass through here as
    // well.
    if (last - first > kLongest) place.Fail("the range is too long");
    Value::List numbers;
    for (std::int64_t number = first; number <= last; ++number) numbers.emplace_back(number, place);
    return {std::move(numbers), place};
}

}  // namespace plexo::packer
