#include <ControlHost/ControlRegistry.h>

#include "ExpectVbError.h"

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

// Libraries may load on several threads at once; every registration must
// arrive, and lookups meanwhile must not see a half-changed registry.
TEST(ControlRegistry, RegistersFromManyThreadsAtOnce) {
    ControlRegistry& registry = ControlRegistry::instance();
    constexpr int Threads = 8, PerThread = 300;
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                const QString name = QStringLiteral("thread%1.Class%2").arg(t).arg(i);
                if (!registry.registerClass(name, MakeProbe)) ++refused;
                if (!registry.contains(name)) ++refused;
                registry.classNames();
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(refused, 0);
    int found = 0;
    for (const QString& name : registry.classNames()) found += name.startsWith(QLatin1String("thread"));
    EXPECT_EQ(found, Threads * PerThread);
    for (int t = 0; t < Threads; ++t)
        for (int i = 0; i < PerThread; ++i)
            registry.unregisterClass(QStringLiteral("thread%1.Class%2").arg(t).arg(i), MakeProbe);
    EXPECT_FALSE(registry.contains(QStringLiteral("thread0.Class0")));
}

}  // namespace
