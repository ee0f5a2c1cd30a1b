// The expression evaluator: tokenizer, spacing pass, parser to a postfix
// text, the executor on the value stack, and the control's Eval.
#include "CellaroPrivate.h"
#include "Evaluator.h"

#include <ControlHost/VariantConvert.h>
#include <PavoraCore/NumberText.h>
#include <PavoraCore/VbError.h>

#include <array>
#include <climits>
#include <cmath>
#include <string>

namespace {

constexpr char16_t NoOperator = 0;
constexpr QStringView ExpressionOperators = u"*/+-%^()";

constexpr double Pi = 3.14159265358979;  // fifteen digits, not the double nearest to pi
constexpr double E = 2.718282;            // six decimals only

[[noreturn]] void Raise(VbError::Number number) {
    switch (number) {
    case VbError::InvalidCall: throw VbError(number, "Недопустимый вызов процедуры или аргумент");
    case VbError::Overflow: throw VbError(number, "Переполнение");
    case VbError::SubscriptOutOfRange: throw VbError(number, "Индекс за пределами допустимого диапазона");
    case VbError::DivisionByZero: throw VbError(number, "Деление на ноль");
    case VbError::TypeMismatch: throw VbError(number, "Несоответствие типа");
    case VbError::OutOfStack: throw VbError(number, "Недостаточно места в стеке");
    }
    throw VbError(number, "Ошибка");
}

bool Is(QStringView token, QStringView text) { return token == text; }
bool IsOneOf(QStringView token, char16_t a, char16_t b) {
    return token.size() == 1 && (token[0] == a || token[0] == b);
}

enum class Function { None, Sin, Cos, Tan, Atn, Exp, Log };

Function FunctionOf(QStringView token) {
    if (token.size() != 3) return Function::None;
    if (token == u"sin") return Function::Sin;
    if (token == u"cos") return Function::Cos;
    if (token == u"tan") return Function::Tan;
    if (token == u"atn") return Function::Atn;
    if (token == u"exp") return Function::Exp;
    if (token == u"log") return Function::Log;
    return Function::None;
}

double Apply(Function f, double x) {
    switch (f) {
    case Function::Sin: return std::sin(x);
    case Function::Cos: return std::cos(x);
    case Function::Tan: return std::tan(x);
    case Function::Atn: return std::atan(x);
    case Function::Exp: {
        const double y = std::exp(x);  // an underflow is 0, not an error
        if (std::isinf(y)) Raise(VbError::Overflow);
        return y;
    }
    case Function::Log:
        if (!(x > 0)) Raise(VbError::InvalidCall);
        return std::log(x);
    case Function::None: break;
    }
    return x;
}

// A result of + - * / beyond the double range overflows.
double Finite(double y) {
    if (!std::isfinite(y)) Raise(VbError::Overflow);
    return y;
}

double Remainder(double left, double right) {
    // Whole numbers first (nearest, halves to even; beyond 32 bits overflow),
    // then the remainder of truncating division, with the left operand's sign.
    const qint32 l = ControlHost::ToInt32(QVariant(left));
    const qint32 r = ControlHost::ToInt32(QVariant(right));
    if (r == 0) Raise(VbError::DivisionByZero);
    if (r == -1) return 0;  // INT_MIN % -1 would trap
    return l % r;
}

double Power(double base, double exponent) {
    if (base == 0 && exponent < 0) Raise(VbError::InvalidCall);
    const double y = std::pow(base, exponent);
    if (std::isnan(y)) Raise(VbError::InvalidCall);  // a negative base with a fractional exponent
    if (std::isinf(y)) Raise(VbError::Overflow);
    return y;
}

double Operate(char16_t op, double left, double right) {
    switch (op) {
    case u'+': return Finite(left + right);
    case u'-': return Finite(left - right);
    case u'*': return Finite(left * right);
    case u'/':
        if (right == 0) Raise(left == 0 ? VbError::Overflow : VbError::DivisionByZero);
        return Finite(left / right);
    case u'%': return Remainder(left, right);
    case u'^': return Power(left, right);
    }
    return 0;
}

bool IsOperatorItem(QStringView token) {
    if (token.size() != 1) return false;
    switch (token[0].unicode()) {
    case u'+': case u'-': case u'*': case u'/': case u'^': case u'%': return true;
    default: return false;
    }
}

// The number of an operand token. Only ASCII characters can form a number,
// so the token is handed on as bytes; anything else is a type mismatch.
double NumberOf(QStringView token) {
    std::array<char, 64> small;
    std::string large;
    char* bytes = small.data();
    if (token.size() > qsizetype(small.size())) {
        large.resize(std::size_t(token.size()));
        bytes = large.data();
    }
    for (qsizetype i = 0; i < token.size(); ++i) {
        const char16_t c = token[i].unicode();
        if (c >= 0x80) Raise(VbError::TypeMismatch);
        bytes[i] = char(c);
    }
    return NumberFromText(std::string_view(bytes, std::size_t(token.size())));
}

QChar LowerCase(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + 32)) : c;
    return c.toLower();
}

}  // namespace

// ---- Tokenizer -------------------------------------------------------------------------

void Evaluator::StartScan(QStringView text) {
    ScanText = text;
    ScanPos = 0;
    ScanLength = text.size();
}

int Evaluator::ClassifyChar(char16_t c) const {
    for (QChar op : ScanOperators)
        if (op.unicode() == c) return 1;
    return c == u' ' ? 0 : 2;
}

bool Evaluator::NextToken(QStringView& token, char16_t& op) {
    op = NoOperator;
    token = {};
    if (ScanPos >= ScanLength) return false;
    // 0: no token character seen yet; 1: inside a token; 2: after a token.
    int state = 0;
    qsizetype start = ScanPos, end = ScanPos;
    while (ScanPos < ScanLength) {
        const char16_t c = ScanText[ScanPos].unicode();
        const int kind = ClassifyChar(c);
        if (kind == 1) {  // an operator ends the token and is never part of it
            ++ScanPos;
            op = c;
            break;
        }
        if (kind == 2) {
            if (state == 2) break;  // starts the next token
            if (state == 0) start = ScanPos;
            state = 1;
            end = ++ScanPos;
            continue;
        }
        if (state == 1) state = 2;  // a separator
        ++ScanPos;
    }
    if (state != 0) token = ScanText.sliced(start, end - start);
    return true;
}

// ---- Postfix text ----------------------------------------------------------------------

void Evaluator::ToPostfix() {
    // Spacing pass: every token (lower-cased) and every operator character
    // becomes an item followed by one space.
    ScanOperators = ExpressionOperators;
    StartScan(EvalExpression);
    SpacedItems.resize(0);
    QStringView token;
    char16_t op;
    while (NextToken(token, op)) {
        if (!token.isEmpty()) {
            for (QChar c : token) SpacedItems += LowerCase(c);
            SpacedItems += u' ';
        }
        if (op != NoOperator) {
            SpacedItems += QChar(op);
            SpacedItems += u' ';
        }
    }
    // From here on only spaces split tokens; the items are already lower case.
    ScanOperators = {};
    StartScan(SpacedItems);
    Advance();
    ParseSum();
}

void Evaluator::Advance() {
    char16_t op;
    NextToken(EvalToken, op);
}

void Evaluator::Append(bool negative, QStringView item) {
    if (negative) EvalPostfix += u'-';
    EvalPostfix += item;
    EvalPostfix += u' ';
}

template <class Parse>
void Evaluator::Nested(Parse parse) {
    // The parser recurses once per group and function argument; a limit keeps
    // a hostile text from exhausting the thread's stack.
    if (++EvalNesting > MaxNesting) Raise(VbError::OutOfStack);
    parse();
    --EvalNesting;
}

void Evaluator::ParseLevel(void (Evaluator::*operand)(), QStringView operators) {
    (this->*operand)();
    while (EvalToken.size() == 1 && operators.contains(EvalToken[0])) {
        const QChar op = EvalToken[0];
        Advance();
        (this->*operand)();
        EvalPostfix += op;
        EvalPostfix += u' ';
    }
}

void Evaluator::ParseSum() { ParseLevel(&Evaluator::ParseProduct, u"-+"); }

void Evaluator::ParseProduct() { ParseLevel(&Evaluator::ParseFactor, u"/*%^"); }

void Evaluator::ParseFactor() {
    bool negative = false;
    // One sign only: a second sign is taken as the operand itself.
    if (IsOneOf(EvalToken, u'-', u'+')) {
        negative = EvalToken[0] == u'-';
        Advance();
    }
    if (EvalNegateGroup) negative = !negative;

    if (Is(EvalToken, u"(")) {
        if (negative) EvalNegateGroup = true;
        Advance();
        Nested([this] { ParseSum(); });
        // The first ")" that closes any group ends the negation; a group left
        // open keeps it.
        if (Is(EvalToken, u")")) {
            Advance();
            EvalNegateGroup = false;
        }
        return;
    }
    if (FunctionOf(EvalToken) != Function::None) {
        const QStringView name = EvalToken;
        Advance();
        Nested([this] { ParseFactor(); });  // sin 2*3 is sin(2)*3
        Append(negative, name);
        return;
    }
    Append(negative, EvalToken);  // an empty token leaves a lone space
    Advance();
}

// ---- Executor --------------------------------------------------------------------------

bool Evaluator::PopValue(double& value) {
    if (EvalStackCount == 0) {
        value = 0;
        return false;
    }
    value = EvalStack[std::size_t(--EvalStackCount)];
    return true;
}

void Evaluator::PushValue(double value) {
    if (EvalStackCount >= StackSlots) Raise(VbError::SubscriptOutOfRange);
    EvalStack[std::size_t(EvalStackCount++)] = value;
}

void Evaluator::Execute(QStringView token) {
    if (IsOperatorItem(token)) {
        double right, left;
        PopValue(right);
        PopValue(left);
        PushValue(Operate(token[0].unicode(), left, right));
        return;
    }
    const bool negative = !token.isEmpty() && token[0] == u'-';
    if (negative) token = token.sliced(1);
    double value;
    if (const Function f = FunctionOf(token); f != Function::None) {
        double argument;
        PopValue(argument);
        value = Apply(f, argument);
    } else if (Is(token, u"pi")) {
        value = Pi;
    } else if (Is(token, u"e")) {
        value = E;
    } else {
        value = NumberOf(token);
    }
    PushValue(negative ? -value : value);
}

double Evaluator::Eval(const QString& strValue) {
    EvalNegateGroup = false;
    EvalNesting = 0;
    EvalStackCount = 0;

    EvalPostfix.resize(0);
    EvalExpression = strValue;
    ToPostfix();

    // ScanOperators is empty: only spaces split the postfix items. A postfix
    // text of spaces only gives one empty token, a type mismatch.
    StartScan(EvalPostfix);
    QStringView token;
    char16_t op;
    while (NextToken(token, op)) Execute(token);
    double result;
    PopValue(result);
    return result;
}

double Cellaro::Eval(const QString& strValue) { return d->ExpressionEvaluator.Eval(strValue); }
