// SPDX-License-Identifier: GPL-3.0-or-later
// The idle baseline: a bare Qt window holding one line edit, which takes the
// keyboard focus when its window is active. Its text cursor blinks as any
// focused Qt field's does; that is the least a window waiting for a typed
// answer costs.

#include <QApplication>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("idle baseline"));
    edit.resize(300, 40);
    edit.show();
    return app.exec();
}
