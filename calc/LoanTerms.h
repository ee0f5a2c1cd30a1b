#pragma once
// The inputs of one calculation, taken afresh from one frame of the main
// window. Numbers are held as the texts of their fields; the calculations
// read them with the readings of <PavoraCore/NumberText.h>.

#include <PavoraCore/DateText.h>

#include <cstdint>
#include <string>

enum class KomisMode { None, FirstPayment, Yearly };
enum class PlatMode { Term, Payment };

struct LoanTerms {
    std::string SUMMbank = "1000";
    std::string MES = "1";
    std::string GetPlat = "100";
    std::string GODpros = "0";
    std::string MESpros1 = "0";
    std::string MESpros2 = "0";
    std::string DOXOD = "0";
    // The texts of the three commission fields, whatever the mode.
    std::string RazKomisText = "0";
    std::string FirstKomisText = "0";
    std::string OtherKomisText = "0";
    KomisMode komisMode = KomisMode::None;
    PlatMode platMode = PlatMode::Term;
    Date FirstDate = Today();
    std::int32_t Koff = 40;
};

// The commissions that a calculation charges: only those of the chosen mode,
// each read with Int16FromText (a text outside the 16-bit range throws
// VbError 6); the others count 0.
struct EffectiveCommissions {
    std::int16_t RazKomis = 0;
    std::int16_t FirstKomis = 0;
    std::int16_t OtherKomis = 0;
};

EffectiveCommissions TakeEffectiveCommissions(const LoanTerms& terms);

// The latest first-payment date that every schedule can take: the one whose
// 600th payment, 599 steps of 30 days later, falls on 31.12.9999, the last
// day with a four-digit year. A later date would give the longest schedules
// dates they cannot write. Inputs of the first-payment date keep to it.
Date LatestFirstPaymentDate();
