// The desktop folder: XDG's entry read by the calculator itself from a
// regular file only, the home folder as the fallback, and never the root.
#include "DesktopFolder.h"

#include "InChild.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class DesktopFolderTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");

    void SetUp() override {
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        ASSERT_TRUE(QDir(home.path()).mkpath(".config"));
    }
    void TearDown() override {
        qputenv("HOME", savedHome);
        if (hadConfig)
            qputenv("XDG_CONFIG_HOME", savedConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    QString at(const QString& relative) const { return home.filePath(relative); }
    void userDirs(const QByteArray& text, const QString& file = ".config/user-dirs.dirs") {
        QFile f(at(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
};

TEST_F(DesktopFolderTest, TheXdgEntryOrElseDesktopOrElseHome) {
    ASSERT_TRUE(QDir(home.path()).mkpath("Рабочий стол"));
    ASSERT_TRUE(QDir(home.path()).mkpath("a\"b"));
    ASSERT_TRUE(QDir(home.path()).mkpath("Desktop"));
    const struct {
        QByteArray file;
        QString expected;
    } cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n", at("Рабочий стол")},
        {"# comment\nXDG_DOWNLOAD_DIR=\"$HOME/a\\\"b\"\n  XDG_DESKTOP_DIR=\"$HOME/a\\\"b\"\n", at("a\"b")},
        {"XDG_DESKTOP_DIR=\"" + QFile::encodeName(at("Рабочий стол")) + "\"\n", at("Рабочий стол")},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DESKTOP_DIR=\"$HOME/a\\\"b\"\n", at("a\"b")},  // the last one
        {"XDG_DESKTOP_DIR=relative\n", at("Desktop")},
        {"XDG_DESKTOP_DIR=\"$HOME/missing\"\n", home.path()},
        {"", at("Desktop")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        userDirs(c.file);
        EXPECT_EQ(DesktopFolder(), c.expected);
    }
    // $XDG_CONFIG_HOME, when set, holds the file.
    ASSERT_TRUE(QDir(home.path()).mkpath("cfg"));
    userDirs("XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n", "cfg/user-dirs.dirs");
    userDirs("XDG_DESKTOP_DIR=\"$HOME/a\\\"b\"\n");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(at("cfg")));
    EXPECT_EQ(DesktopFolder(), at("Рабочий стол"));
}

// A folder is judged by where it really is: ".." climbing to the root, or a
// link to it, is the root, which never takes the files.
TEST_F(DesktopFolderTest, NeverTheRootHoweverItIsNamed) {
    const QString climb = QStringLiteral("/..").repeated(QDir::cleanPath(home.path()).count('/') + 2);
    ASSERT_EQ(::symlink("/", QFile::encodeName(at("Desktop")).constData()), 0);
    EXPECT_EQ(DesktopFolder(), home.path());  // Desktop is a link to the root
    userDirs("XDG_DESKTOP_DIR=\"$HOME" + climb.toUtf8() + "\"\n");
    EXPECT_EQ(DesktopFolder(), home.path());
    for (const QString& root : {QStringLiteral("/"), home.path() + climb}) {
        SCOPED_TRACE(root.toStdString());
        qputenv("HOME", QFile::encodeName(root));
        EXPECT_EQ(DesktopFolder(), QString());
    }
}

// A pipe in the file's place would make a reader wait for ever for a writer,
// and a huge file would cost its reading: neither is read.
TEST_F(DesktopFolderTest, OnlyARegularFileOfSaneSizeIsRead) {
    ASSERT_TRUE(QDir(home.path()).mkpath("Desktop"));
    ASSERT_TRUE(QDir(home.path()).mkpath("Other"));
    ASSERT_EQ(mkfifo(QFile::encodeName(at(".config/user-dirs.dirs")).constData(), 0600), 0);
    const QString found = InChild(
        [] {
            alarm(30);  // a read that waits ends the child instead of the test
            return true;
        },
        [] { return DesktopFolder(); });
    EXPECT_EQ(found, at("Desktop"));

    QFile::remove(at(".config/user-dirs.dirs"));
    const QByteArray entry = "XDG_DESKTOP_DIR=\"$HOME/Other\"\n";
    userDirs(entry + QByteArray(64 * 1024 - entry.size(), '#'));
    EXPECT_EQ(DesktopFolder(), at("Other"));
    userDirs(entry + QByteArray(64 * 1024 - entry.size() + 1, '#'));
    EXPECT_EQ(DesktopFolder(), at("Desktop"));
}

}  // namespace
