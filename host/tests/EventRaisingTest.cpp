/*
 * Checks RaiseEvent with handlers that throw a VbError, a std::exception or anything else, with a
 * control and with none, and with a handler that succeeds. A WarningCollector gathers the warnings
 * issued while it lives. Each case makes a fresh one so counts do not carry over. The after flag
 * proves the call returned normally.
 */
#include <ControlHost/EventRaising.h>

#include "QtPrinters.h"
#include "WarningCollector.h"

#include <PavoraCore/VbError.h>

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// What a host's handler throws ends that handler with one warning line that
// says what failed; the code that raised the event goes on.
TEST(RaiseEvent, AnyExceptionOfAHandlerIsReportedOnceAndGoesNoFurther) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        QStringList expectedParts;
    };
    // The VbError case expects its number and description in the line. Every case expects QObject
    // as the control's class and Click as the event.
    const std::vector<Case> cases = {
        {"VbError", [] { throw VbError(VbError::InvalidCall, "Недопустимый вызов"); },
         {"QObject", "Click", "error 5", "Недопустимый вызов"}},
        {"std::exception", [] { throw std::runtime_error("disk on fire"); }, {"QObject", "Click", "disk on fire"}},
        {"anything else", [] { throw 42; }, {"QObject", "Click", "unknown type"}},
    };
    QObject control;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarningCollector collector;
        const QStringList& warnings = collector.lines();
        bool after = false;
        EXPECT_NO_THROW({
            ControlHost::RaiseEvent(&control, "Click", c.handler);
            after = true;
        });
        EXPECT_TRUE(after);
        // Exactly one line per failure: a second warning, or none at all, fails the case.
        ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
        for (const QString& part : c.expectedParts) EXPECT_TRUE(warnings[0].contains(part)) << warnings[0].toStdString() << " / " << part.toStdString();
    }
}

// The header allows a null control: a failing handler is still reported,
// naming the event, instead of the control's class.
TEST(RaiseEvent, AFailingHandlerOfANullControlIsReportedWithoutAClassName) {
    const std::function<void()> handlers[] = {
        [] { throw VbError(VbError::Overflow, "Переполнение"); },
        [] { throw std::runtime_error("disk on fire"); },
        [] { throw 42; },
    };
    for (const auto& handler : handlers) {
        WarningCollector collector;
        bool after = false;
        EXPECT_NO_THROW({
            ControlHost::RaiseEvent(nullptr, "Compare", handler);
            after = true;
        });
        EXPECT_TRUE(after);
        ASSERT_EQ(collector.lines().size(), 1) << collector.lines().join('\n').toStdString();
        // With no control, the line starts with "control" where the class name would be.
        EXPECT_TRUE(collector.lines()[0].startsWith("control: the host's Compare handler failed"))
            << collector.lines()[0].toStdString();
    }
}

TEST(RaiseEvent, AHandlerThatSucceedsIsQuietAndKeepsItsByReferenceChanges) {
    WarningCollector collector;
    qint16 cmp = 0;
    // The lambda captures cmp by reference, so the value it writes lands in the test's variable.
    ControlHost::RaiseEvent(nullptr, "Compare", [&] { cmp = -1; });
    EXPECT_EQ(cmp, -1);
    EXPECT_TRUE(collector.lines().isEmpty());
}

}  // namespace
