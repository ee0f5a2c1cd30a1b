#pragma once
// The inputs of one calculation, taken afresh from one frame of the main
// window. Numbers are held as the texts the user entered; the calculations
// read them with the readings of <PavoraCore/NumberText.h>, so that a text
// reads exactly as the calculation has always read it.

#include <PavoraCore/DateText.h>

#include <cstdint>
#include <string>

// How the commissions are charged: none, a one-off commission with the first
// payment, or a commission in the first year and another in each later year.
enum class CommissionMode { None, FirstPayment, Yearly };
// Whether the annuity's payment follows from the term or is the desired
// payment the user entered.
enum class PaymentMode { Term, Payment };

struct LoanTerms {
    std::string amount = "1000";             // the loan, in roubles
    std::string termMonths = "1";            // 1 to 600
    std::string desiredPayment = "100";      // the annuity's payment in PaymentMode::Payment
    std::string yearlyRatePercent = "0";
    std::string monthlyFeePercent1 = "0";    // two monthly fees, each a percent of the loan
    std::string monthlyFeePercent2 = "0";
    std::string income = "0";                // the borrower's monthly income
    // The texts of the three commissions in roubles, whatever the mode;
    // TakeEffectiveCommissions picks those the mode charges.
    std::string oneOffCommission = "0";
    std::string firstYearCommission = "0";
    std::string laterYearsCommission = "0";
    CommissionMode commissionMode = CommissionMode::None;
    PaymentMode paymentMode = PaymentMode::Term;
    Date firstPaymentDate = Today();
    std::int32_t incomeRatioPercent = 40;    // the share of income a payment may take, 30 to 70

    bool operator==(const LoanTerms&) const = default;
};

// The commissions that a calculation charges: only those of the chosen mode,
// each read with Int16FromText (a text outside the 16-bit range throws
// VbError 6); the others count 0.
struct EffectiveCommissions {
    std::int16_t oneOff = 0;
    std::int16_t firstYear = 0;
    std::int16_t laterYears = 0;
};

EffectiveCommissions TakeEffectiveCommissions(const LoanTerms& terms);

// The latest first-payment date that every schedule can take: the one whose
// 600th payment, 599 steps of 30 days later, falls on 31.12.9999, the last
// day with a four-digit year. A later date would give the longest schedules
// dates they cannot write. Inputs of the first-payment date keep to it.
Date LatestFirstPaymentDate();
