// The set-up script run by a user who is not root, with stand-ins for the
// system's commands: sudo starts its command with a clean environment, as
// the system's sudo does.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "tarvix_data_dir.h"

namespace {

void prikaz(const QDir& bin, const QString& meno, const QByteArray& telo) {
    QFile f(bin.filePath(meno));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + telo + "\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

}  // namespace

TEST(SetupScript, InstallsThroughSudoWithoutQuestions) {
    QTemporaryDir d;
    QDir(d.path()).mkdir(QStringLiteral("bin"));
    const QDir bin(d.filePath(QStringLiteral("bin")));
    const QByteArray zaznam = d.filePath(QStringLiteral("apt.log")).toUtf8();
    prikaz(bin, QStringLiteral("id"), "echo 1000");
    prikaz(bin, QStringLiteral("dpkg-query"), "exit 1");
    // env -i empties the environment except for PATH, so apt-get only sees variables given on
    // sudo's command line.
    prikaz(bin, QStringLiteral("sudo"), "exec env -i PATH=\"$PATH\" \"$@\"");
    // Each apt-get call appends its first argument and the DEBIAN_FRONTEND value it sees to the
    // log.
    prikaz(bin, QStringLiteral("apt-get"), "echo \"$1 frontend=$DEBIAN_FRONTEND\" >> '" + zaznam + "'");

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), bin.path() + QStringLiteral(":/usr/bin:/bin"));
    // Removing the variable from the test's own environment means a value logged by apt-get must
    // have come through the script.
    env.remove(QStringLiteral("DEBIAN_FRONTEND"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), {QStringLiteral(TARVIX_FIXTURES "/../../scripts/deps.sh")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();

    QFile log(QString::fromUtf8(zaznam));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log must show exactly an update and then an install, both noninteractive.
    const QList<QByteArray> riadky = log.readAll().trimmed().split('\n');
    ASSERT_EQ(riadky.size(), 2);
    EXPECT_EQ(riadky[0], QByteArray("update frontend=noninteractive"));
    EXPECT_EQ(riadky[1], QByteArray("install frontend=noninteractive"));
}
