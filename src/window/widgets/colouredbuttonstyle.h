// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The look of the push buttons the window's design gives a colour of their
// own ("Commencer" #0000FF, "Continuer" #8CFD2D): their face is painted in
// that colour, the palette's Button role, where the Fusion style would pale
// it. Over the rest of the button the base style is kept: its shapes, its
// focus frame, its text. The face is flat: the colour itself from edge to
// edge, within its outline and corners rounded as Fusion rounds
// them. Pressed, the face is darker, as Fusion presses; with the pointer
// over it, a little lighter; disabled, a greyed tint of the colour under
// greyed text. The default button and the button with the keyboard focus
// are outlined in the highlight colour, as Fusion does.
//
// The text keeps its designed colour. Where it stands out too little from
// the face (contrast below 4.5:1, as red on blue), it is drawn over a thin
// halo of white or black, whichever stands out more from the face.
class ColouredButtonStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // base: the style under this one, owned from now on; nullptr for a new
    // instance of the application's style.
    explicit ColouredButtonStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

    // The WCAG contrast ratio of two opaque colours, 1 (same) to 21 (black on white).
    static double contrast(const QColor &a, const QColor &b);
};
