// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/help_viewer.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "i18n/messages.h"

namespace zentory::shell {

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("help_viewer"));
    setWindowTitle(QString::fromUtf8(i18n::tr("How To Use")));
    setModal(false);
    // Links to other sites go to the desktop; links inside the document stay.
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

void HelpViewer::show_document(const QString& path) {
    m_browser->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}

}  // namespace zentory::shell
