// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-in programs for the commands that start other programs: a folder put
// in place of PATH for one test, and small scripts in it.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zentory::shell {

// Puts a directory of stand-in programs in place of PATH for one test.
class PathGuard {
public:
    explicit PathGuard(const QString& dir) : m_old(qgetenv("PATH")) {
        qputenv("PATH", dir.toLocal8Bit());
    }
    ~PathGuard() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

inline void write_script(const QString& path, const QByteArray& body) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace zentory::shell
