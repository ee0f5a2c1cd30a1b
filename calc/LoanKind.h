#pragma once
// The two kinds of loan the calculator computes: equal monthly payments
// (annuity), or an equal part of the loan each month with the interest on
// the debt left (differentiated).

enum class LoanKind { Annuity, Differentiated };
