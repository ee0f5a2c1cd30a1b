#include <ControlHost/ControlRegistry.h>

#include "ExpectVbError.h"

#include <QLibrary>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace ControlHost;

namespace {

class Probe : public QWidget, public HostedControl {
public:
    using QWidget::QWidget;
    QString started;
    void InitProperties() override { started = QStringLiteral("init"); }
    void ReadProperties(const PropertyBag& bag) override {
        started = QStringLiteral("read ") + bag.ReadProperty(QStringLiteral("Caption")).toString();
    }
    void WriteProperties(PropertyBag&) const override {}
};

QWidget* MakeProbe(QWidget* parent) { return new Probe(parent); }
QWidget* MakeOtherProbe(QWidget* parent) { return new Probe(parent); }

TEST(ControlRegistry, CreatesByClassName) {
    ControlRegistry& registry = ControlRegistry::instance();
    ASSERT_TRUE(registry.registerClass(QStringLiteral("probe.Probe"), MakeProbe));
    QWidget form;
    auto* fresh = dynamic_cast<Probe*>(registry.create(QStringLiteral("PROBE.probe"), &form, QStringLiteral("Probe1")));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->started, "init");
    EXPECT_EQ(fresh->ExtenderName(), "Probe1");
    EXPECT_EQ(fresh->parent(), &form);
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("x"));
    auto* loaded = dynamic_cast<Probe*>(registry.create(QStringLiteral("probe.Probe"), &form, QStringLiteral("Probe2"), &bag));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->started, "read x");
    EXPECT_TRUE(ExpectVbError(VbError::InvalidCall,
                              [&] { registry.create(QStringLiteral("nothing.Here"), &form, QStringLiteral("X")); }));
    EXPECT_TRUE(registry.unregisterClass(QStringLiteral("probe.Probe"), MakeProbe));
}

// A factory that makes nothing is the library's fault, reported to the
// caller as an error rather than a crash.
TEST(ControlRegistry, FactoryThatMakesNoControlIsAnError) {
    ControlRegistry& registry = ControlRegistry::instance();
    const QString name = QStringLiteral("probe.Null");
    const ControlRegistry::Factory makeNothing = [](QWidget*) -> QWidget* { return nullptr; };
    ASSERT_TRUE(registry.registerClass(name, makeNothing));
    QWidget form;
    EXPECT_TRUE(ExpectVbError(VbError::InvalidCall, [&] { registry.create(name, &form, QStringLiteral("X")); }));
    EXPECT_TRUE(form.children().isEmpty());
    EXPECT_TRUE(registry.unregisterClass(name, makeNothing));
}

// A second library must not take over a name: the first factory keeps
// serving it, and only it can take the name back.
TEST(ControlRegistry, SecondFactoryForANameIsRefusedAndOnlyTheOwnerUnregisters) {
    ControlRegistry& registry = ControlRegistry::instance();
    const QString name = QStringLiteral("probe.Owned");
    ASSERT_TRUE(registry.registerClass(name, MakeProbe));
    EXPECT_TRUE(registry.registerClass(name.toUpper(), MakeProbe));  // the same factory again: fine
    EXPECT_FALSE(registry.registerClass(name.toUpper(), MakeOtherProbe));
    EXPECT_FALSE(registry.unregisterClass(name, MakeOtherProbe));
    EXPECT_TRUE(registry.contains(name));
    EXPECT_TRUE(registry.unregisterClass(name, MakeProbe));
    EXPECT_FALSE(registry.contains(name));
    QWidget form;
    EXPECT_TRUE(ExpectVbError(VbError::InvalidCall, [&] { registry.create(name, &form, QStringLiteral("X")); }));
    EXPECT_FALSE(registry.unregisterClass(name, MakeProbe));  // gone already
    // Free again: another factory may have it now.
    EXPECT_TRUE(registry.registerClass(name, MakeOtherProbe));
    EXPECT_TRUE(registry.unregisterClass(name, MakeOtherProbe));
}

// A control library holds a ClassRegistration as a static object: its class
// is served while the library is loaded and is gone once it unloads, so that
// the registry never calls into unmapped code. A registration that was
// refused takes nothing from the name's owner when it ends.
TEST(ControlRegistry, AClassRegistrationServesTheNameWhileItsLibraryIsLoaded) {
    ControlRegistry& registry = ControlRegistry::instance();
    const QString fromLibrary = QStringLiteral("probe.FromLibrary");
    QLibrary library(QStringLiteral(REGISTERING_LIBRARY));
    ASSERT_FALSE(registry.contains(fromLibrary));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    EXPECT_TRUE(registry.contains(fromLibrary));
    {
        QWidget form;
        EXPECT_TRUE(registry.create(fromLibrary, &form, QStringLiteral("X")));
    }
    ASSERT_TRUE(library.unload()) << library.errorString().toStdString();
    EXPECT_FALSE(registry.contains(fromLibrary));

    const QString name = QStringLiteral("probe.Scoped");
    {
        const ClassRegistration owner(name, MakeProbe);
        EXPECT_TRUE(registry.contains(name));
        { const ClassRegistration refused(name, MakeOtherProbe); }
        EXPECT_TRUE(registry.contains(name));
        EXPECT_TRUE(registry.unregisterClass(name, MakeProbe));  // still the owner's
        EXPECT_TRUE(registry.registerClass(name, MakeProbe));
    }
    EXPECT_FALSE(registry.contains(name));
}

// Libraries may load and unload on several threads at once; every
// registration and removal must arrive, and lookups meanwhile must not see a
// half-changed registry. The threads start together and keep adding and
// removing names of their own, so that the map's tree is rebalanced all the
// time: without the registry's lock AddressSanitizer reports a use of freed
// tree nodes (and ThreadSanitizer the race itself).
TEST(ControlRegistry, RegistersAndUnregistersFromManyThreadsAtOnce) {
    ControlRegistry& registry = ControlRegistry::instance();
    constexpr int Threads = 8, Names = 32, Rounds = 500;
    std::vector<QStringList> names(Threads);
    for (int t = 0; t < Threads; ++t)
        for (int i = 0; i < Names; ++i) names[t] << QStringLiteral("thread%1.class%2").arg(t).arg(i);
    std::atomic<int> failures{0};
    std::atomic<int> waiting{Threads};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            --waiting;
            while (waiting > 0) std::this_thread::yield();
            for (int round = 0; round < Rounds; ++round) {
                for (const QString& name : names[t])
                    if (!registry.registerClass(name, MakeProbe) || !registry.contains(name)) ++failures;
                if (round % 100 == 0) registry.classNames();
                if (round + 1 == Rounds) break;  // the last round's names stay
                for (const QString& name : names[t])
                    if (!registry.unregisterClass(name, MakeProbe) || registry.contains(name)) ++failures;
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures, 0);
    int found = 0;
    for (const QString& name : registry.classNames()) found += name.startsWith(QLatin1String("thread"));
    EXPECT_EQ(found, Threads * Names);
    for (const QStringList& list : names)
        for (const QString& name : list) EXPECT_TRUE(registry.unregisterClass(name, MakeProbe)) << name.toStdString();
}

}  // namespace
