// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The program's style: Fusion, one look on every desktop, with the few
// standard icons the window shows drawn in code. The menu bar's extension
// button (the chevron shown when its menus do not fit) would otherwise take
// a PNG of the toolkit's resources, and reading the first PNG makes the
// toolkit look through every image-format plugin installed, before the
// first frame.
//
// The text field of an editable combo box is declared opaque
// (WA_OpaquePaintEvent): Fusion fills the field's whole rectangle in its Base
// colour, so nothing under it need be painted first, and the blinking text
// cursor repaints the cursor's few pixels in the field alone, where the combo
// box and the panel under it would otherwise be painted again twice a second.
class ApplicationStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ApplicationStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
};
