#pragma once
// Evaluator: the working state and the steps of the grid control's arithmetic
// expression evaluator, Cellaro::Eval.
//
// An expression is turned into a postfix text and the postfix text is then
// executed on a value stack. One small tokenizer serves every pass:
//   1. the spacing pass splits the expression into tokens (runs of characters
//      that are neither spaces nor one of * / + - % ^ ( ), lower-cased) and
//      operator characters, and writes each as an item followed by one space;
//   2. a recursive-descent parser of three levels (sum, product, factor) reads
//      those items and writes the postfix text, items again followed by one
//      space; an operand or function item may carry one leading "-" (negate
//      the value or the function's result);
//   3. the executor reads the postfix items and computes on a stack of 201
//      values; an operator or function that finds the stack empty takes 0.
// Two precedence levels, both left-associative: * / % ^ above + -; a prefix
// sign binds tightest (-2^2 is 4). A minus in front of a group negates every
// factor of the group until the first ")" that closes any group inside it.
// Tokens left over after the parse are ignored ("2 3" and "2(3)" are 2).
//
// Numbers are read by NumberFromText: decimal comma, exponent letter in either
// case, only ASCII digits; anything else is a type mismatch.
//
// Errors (VbError): 13 an operand that is not a number nor a constant; 11 a
// division or remainder by zero (0/0 is 6); 6 a result or number beyond the
// double range, a remainder operand beyond 32 bits, an overflowing exp or ^;
// 5 the log of a value <= 0, ^ that has no real result (a negative base with
// a fractional exponent, 0 to a negative power); 9 a 202nd value on the stack;
// 28 groups and function arguments nested deeper than MaxNesting, raised while
// the postfix text is built, before anything is computed.
//
// The working fields belong to one control and are reused from call to call,
// so that an evaluation allocates nothing once its buffers have grown. The
// negated-group flag, the nesting depth and the stack are cleared at the start
// of every call: no evaluation depends on an earlier one that failed or ended
// inside a group.
#include <QString>
#include <QStringView>

#include <array>

class Evaluator {
public:
    double Eval(const QString& strValue);

    // 1000 nested groups still evaluate; the 1001st raises error 28.
    static constexpr int MaxNesting = 1000;
    static constexpr int StackSlots = 201;

private:
    // ---- Tokenizer ----
    void StartScan(QStringView text);
    // One step: the next token (possibly empty) and the operator character
    // that ended it (0 for none). False when nothing was left to scan.
    bool NextToken(QStringView& token, char16_t& op);
    // 1 an operator character, 0 a separator, 2 an ordinary character.
    int ClassifyChar(char16_t c) const;

    // ---- Postfix text ----
    void ToPostfix();
    void Advance();
    // One level of left-associative operators: operand (op operand)*.
    void ParseLevel(void (Evaluator::*operand)(), QStringView operators);
    void ParseSum();
    void ParseProduct();
    void ParseFactor();
    // Parses one group or function argument one level deeper.
    template <class Parse>
    void Nested(Parse parse);
    void Append(bool negative, QStringView item);

    // ---- Executor ----
    void Execute(QStringView token);
    bool PopValue(double& value);
    void PushValue(double value);

    QString EvalExpression;
    QString EvalPostfix;
    bool EvalNegateGroup = false;
    QStringView EvalToken;       // a view into SpacedItems
    QString SpacedItems;         // the spacing pass's output
    int EvalNesting = 0;

    QStringView ScanOperators;   // operator characters while the expression is split; empty afterwards
    QStringView ScanText;
    qsizetype ScanPos = 0;       // 0-based here
    qsizetype ScanLength = 0;

    std::array<double, StackSlots> EvalStack{};
    qint16 EvalStackCount = 0;
};
