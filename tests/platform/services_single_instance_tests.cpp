// One running copy: a second start is refused and its request reaches the first.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QUuid>

#include "platform/single_instance.h"

namespace staffora {
namespace {

QString unique_key() {
    return QStringLiteral("staffora-test-") + QUuid::createUuid().toString(QUuid::Id128).left(16);
}

// Runs the event loop until `done` holds or two seconds have passed.
template <typename Done>
bool process_until(Done done) {
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(SingleInstance, SecondStartIsNotPrimaryAndItsRequestReachesTheFirst) {
    // given
    const QString key = unique_key();
    SingleInstance first(key);
    ASSERT_TRUE(first.try_become_primary());
    int activations = 0;
    QObject::connect(&first, &SingleInstance::activation_requested, [&] { ++activations; });
    // when
    SingleInstance second(key);
    EXPECT_FALSE(second.try_become_primary());
    EXPECT_TRUE(second.notify_primary());
    // then
    EXPECT_TRUE(process_until([&] { return activations == 1; }));
}

TEST(SingleInstance, SocketLeftByACrashIsTakenOver) {
    const QString key = unique_key();
    const QString leftover = QDir(QDir::tempPath()).filePath(key);
    {
        QFile file(leftover);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SingleInstance instance(key);
    EXPECT_TRUE(instance.try_become_primary());
    EXPECT_FALSE(SingleInstance(key).try_become_primary());
}

TEST(SingleInstance, NotifyWithoutAPrimaryFails) {
    EXPECT_FALSE(SingleInstance(unique_key()).notify_primary());
}

TEST(SingleInstance, KeyDependsOnTheProgramFolder) {
    EXPECT_EQ(SingleInstance::key_for("/opt/staffora"), SingleInstance::key_for("/opt/staffora/"));
    EXPECT_NE(SingleInstance::key_for("/opt/staffora"),
              SingleInstance::key_for("/home/a/staffora"));
}

}  // namespace
}  // namespace staffora
