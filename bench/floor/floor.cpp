// SPDX-License-Identifier: GPL-3.0-or-later
// The floor reference for the start-up benchmark: a main window with a menu bar
// holding one menu and one command, and one text field. Whatever the window
// program costs beyond this is its own doing.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    QObject::connect(exit, &QAction::triggered, &window, &QWidget::close);
    window.setCentralWidget(new QLineEdit(&window));
    window.show();
    return QApplication::exec();
}
