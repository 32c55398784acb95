// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The screens of a test run offscreen, of the sizes a classroom's computers
// have, placed side by side. Set before the QApplication is made.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

namespace offscreenscreens {

struct Screen
{
    const char *name;
    int width;
    int height;
};

// Writes the screens' configuration in `folder` (kept for the run) and
// points the offscreen platform at it; false when it cannot be written.
inline bool use(const QTemporaryDir &folder, std::initializer_list<Screen> screens)
{
    QByteArray json = R"({"screens": [)";
    int x = 0;
    for (const Screen &screen : screens) {
        if (x > 0)
            json += ", ";
        json += QStringLiteral(R"({"name": "%1", "x": %2, "y": 0, "width": %3, "height": %4, )"
                               R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                    .arg(QLatin1String(screen.name))
                    .arg(x)
                    .arg(screen.width)
                    .arg(screen.height)
                    .toUtf8();
        x += screen.width;
    }
    json += "]}";
    QFile file(folder.filePath(QStringLiteral("screens.json")));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
    return true;
}

} // namespace offscreenscreens
