// SPDX-License-Identifier: GPL-3.0-or-later
// The idle baselines: a bare Qt window holding one line edit, which takes the
// keyboard focus when its window is active. Its text cursor blinks as any
// focused Qt field's does; that is the least a window waiting for a typed
// answer costs.
//
//   bench_idle_lineedit          a small window (300 x 40), the toolkit's font
//   bench_idle_lineedit same     a borderless window of the program's size
//                                (999 x 620) with the line edit at the player
//                                field's place, size and font (32 px): a
//                                blinking cursor of the same height, in a
//                                window image of the same width

#include <QApplication>
#include <QLineEdit>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "same") == 0) {
        QWidget window;
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setWindowTitle(QStringLiteral("idle baseline"));
        window.setFixedSize(999, 620);
        auto *edit = new QLineEdit(QStringLiteral("Qui joue ?"), &window);
        QFont font(QStringLiteral("Ubuntu"));
        font.setPixelSize(32);
        edit->setFont(font);
        edit->setGeometry(45, 342 + 20, 288, edit->sizeHint().height());
        window.show();
        return app.exec();
    }
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("idle baseline"));
    edit.resize(300, 40);
    edit.show();
    return app.exec();
}
