// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/help_viewer.h"

#include <QDir>
#include <QFileInfo>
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
    // A translated document lies in help/LANG/. Its html element's dir
    // attribute turns its paragraphs; an Arabic or Persian one also puts the
    // viewer's scroll bar and margins on the right-to-left side.
    const QDir folder = QFileInfo(path).dir();
    QDir parent = folder;
    const bool translated = parent.cdUp() && parent.dirName() == QLatin1String("help");
    m_browser->setLayoutDirection(
        translated && i18n::is_right_to_left(folder.dirName().toStdString()) ? Qt::RightToLeft
                                                                             : Qt::LeftToRight);
    m_browser->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}

}  // namespace zentory::shell
