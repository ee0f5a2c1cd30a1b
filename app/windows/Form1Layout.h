#pragma once
// The controls of the main window Form1, placed as the form was designed:
// every control named as on the form (its objectName), at its position and
// size in twips, with its caption, tooltip and font, labels as the buddies of
// their fields, and the Tab order. Behaviour is Form1's; this only builds.

#include "FieldRules.h"

#include <array>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

struct Form1Controls {
    std::array<QLineEdit*, FieldCount> fields{};  // the input fields, by FieldId
    QGroupBox* Frame1 = nullptr;  // annuity
    QGroupBox* Frame2 = nullptr;  // differentiated
    QGroupBox* Frame3 = nullptr;  // contacts
    QGroupBox* Frame4 = nullptr;  // income ratio
    QGroupBox* Frame5 = nullptr;  // payment mode
    QGroupBox* Frame6 = nullptr;  // first payment date
    QGroupBox* Frame7 = nullptr;  // commission mode
    QGroupBox* Frame8 = nullptr;  // 30-day note
    QRadioButton* Option1 = nullptr;  // term
    QRadioButton* Option2 = nullptr;  // desired payment
    QRadioButton* Option3 = nullptr;  // one-off commission
    QRadioButton* Option4 = nullptr;  // yearly commission
    QRadioButton* Option5 = nullptr;  // no commission
    QLabel* Label2 = nullptr;   // "В первый год"
    QLabel* Label12 = nullptr;  // "Остальные"
    QDateEdit* annDTPicker2 = nullptr;
    QLineEdit* annTwoPlat = nullptr;  // hidden: the annuity payment text
    QLineEdit* xod = nullptr;         // hidden: the monthly fee amount text
    QLineEdit* deffALLsummBANK = nullptr;
    QLineEdit* deffITOGOzaPOLZkred = nullptr;
    QLineEdit* deffXRENVAM = nullptr;
    QLabel* deffINFO = nullptr;
    QLabel* deffPSK = nullptr;  // the full cost of credit after a calculation
    QLabel* koffINFO = nullptr;
    QSlider* Slider1 = nullptr;
    QLineEdit* Text17 = nullptr;
    QWidget* Vistel1 = nullptr;
    QWidget* Vistel2 = nullptr;
    QPushButton* annRASCHET = nullptr;
    QPushButton* deffRASCHET = nullptr;
    QPushButton* deffGRAFPLAT = nullptr;
    QPushButton* exitoff = nullptr;
    QPushButton* CompareButton = nullptr;  // opens the comparison of the two loans
};

// The window's inner size in twips. The form's designed outer size is used as
// the inner one: the window manager adds its own frame, and the designed
// height minus a title bar would cut off the bottom of the contacts frame.
constexpr int Form1WidthTwips = 8775;
constexpr int Form1HeightTwips = 10170;

// Creates every control on `form` and returns them.
Form1Controls BuildForm1Layout(QWidget* form);
