// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The program's style: Fusion, one look on every desktop, with the few
// standard icons the window shows drawn in code. The menu bar's extension
// button (the chevron shown when its menus do not fit) would otherwise take
// a PNG of the toolkit's resources, and reading the first PNG makes the
// toolkit look through every image-format plugin installed, before the
// first frame.
class ApplicationStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ApplicationStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
