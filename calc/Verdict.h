#pragma once
// The end of the income test of both loan kinds.

#include <string>

enum class Verdict { Give, Refuse };

inline std::string VerdictText(Verdict verdict) {
    return verdict == Verdict::Give ? "Эту сумму банк Вам сможет дать" : "При таком доходе банк Вам откажет";
}
