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

// A script line that writes `words` (expanded by the shell) as one line to
// `marker`, so that the marker appears whole: written beside it, then renamed.
// A test that waits for the marker then never reads it half written. PATH
// holds only the stand-ins, so mv is named by its path.
inline QByteArray echo_to_marker(const QByteArray& words, const QString& marker) {
    const QByteArray m = "'" + marker.toLocal8Bit();
    return "echo " + words + " > " + m + ".part' && /bin/mv " + m + ".part' " + m + "'\n";
}

}  // namespace zentory::shell
