// SPDX-License-Identifier: GPL-3.0-or-later
// The time gauge and the score, drawn on the surface of the picture "gauge".

#include "core/common/colours.h"
#include "window/form/tform1.h"
#include "window/widgets/colour.h"
#include "window/widgets/timage.h"

using namespace calimbra;

void TForm1::gaugeProgress(int v)
{
    TCanvas &c = gauge->canvas();
    const int W = gauge->width();
    const int H = gauge->height();
    c.brushClear = false;
    c.brushColor = toColour(colours::couleurJauge);
    c.penColor = toColour(colours::gaugeFrame);
    c.penWidth = 3;
    c.rectangle(0, 0, W, H);
    c.brushColor = toColour(colours::gaugeBar);
    c.penColor = toColour(colours::gaugeBarEdge);
    c.penWidth = 1;
    // 0 <= v <= 100: the bar's top rises from H + 2 (a strip below the
    // bottom edge at v = 0) to 2 (full) while its bottom stays at H - 2.
    c.rectangle(2, H + 2 - (H * v) / 100, W - 2, H - 2);
}

void TForm1::lescore(int s)
{
    TCanvas &c = gauge->canvas();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(48);
    font.setBold(true);
    c.font = font;
    const QString text = QString::number(s);
    const int w = c.textWidth(text);
    const int h = c.textHeight(text);
    gaugeProgress(m_game.compteurTemps());
    c.brushClear = true;
    c.fontColor = Qt::black;
    c.textOut((gauge->width() - w) / 2, (gauge->height() - h) / 2, text);
}
