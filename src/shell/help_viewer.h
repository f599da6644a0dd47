// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own viewer for the help document, for when the desktop has
// nothing that opens it: a window with the document in a text browser. Not
// modal; Escape closes it.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace zentory::shell {

class HelpViewer : public QDialog {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the document at path (plain HTML), from its top.
    void show_document(const QString& path);
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

}  // namespace zentory::shell
