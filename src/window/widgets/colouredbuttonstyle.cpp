// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/widgets/colouredbuttonstyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <cmath>

namespace {

// A button text whose contrast with the face falls below this ratio is given a halo in
// drawItemText.
constexpr double legibleContrast = 4.5;   // WCAG AA for text
constexpr qreal radius = 2.0;             // the corners of Fusion's buttons

// Each 0–1 channel is made linear (small values divided by 12.92, the rest raised to the power
// 2.4), then weighted, so white gives 1 and black gives 0.
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Blends channel by channel in 0–255: bShare 0 gives a, 1 gives b. Alpha is not carried, so the
// result is opaque.
QColor mixed(const QColor &a, const QColor &b, double bShare)
{
    auto mix = [bShare](int x, int y) { return int(std::lround(x * (1 - bShare) + y * bShare)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The face of a button of colour c when pressed, and when disabled.
QColor pressedFace(const QColor &c)
{
    return c.darker(125);
}

QColor disabledFace(const QColor &c)
{
    // 65 % of the way to a light grey: pure blue (0, 0, 255) becomes (140, 140, 230).
    return mixed(c, QColor(0xD8, 0xD8, 0xD8), 0.65);
}

// A new instance of the style the application uses, by its name; Fusion when there is no style or
// no name, and Fusion again when the factory knows no style of that name.
QStyle *applicationStyleInstance()
{
    const QString name = QApplication::style() ? QApplication::style()->name() : QString();
    QStyle *style = QStyleFactory::create(name.isEmpty() ? QStringLiteral("Fusion") : name);
    return style ? style : QStyleFactory::create(QStringLiteral("Fusion"));
}

} // namespace

ColouredButtonStyle::ColouredButtonStyle(QStyle *base) : QProxyStyle(base ? base : applicationStyleInstance()) {}

// White against black gives (1 + 0.05) / (0 + 0.05) = 21; two equal colours give 1. The order of
// the arguments does not matter.
double ColouredButtonStyle::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void ColouredButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                        const QWidget *widget) const
{
    // Only the panel of a command button is drawn here; every other element goes to the base style
    // unchanged.
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    const bool enabled = option->state & State_Enabled;
    // State_On counts as down, so a checked button shows the pressed face as well.
    const bool down = option->state & (State_Sunken | State_On);
    const bool hover = enabled && (option->state & State_MouseOver);
    const bool keyboardFocus = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
    const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton) && enabled;

    // The Active group's colour serves in every state, so the disabled face is worked out from the
    // designed colour.
    const QColor colour = option->palette.color(QPalette::Active, QPalette::Button);
    QColor face = !enabled ? disabledFace(colour) : down ? pressedFace(colour) : hover ? colour.lighter(108) : colour;
    // Inset by half a pixel so that the one-pixel antialiased outline falls on whole pixels.
    const QRectF r = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(face);
    // The outline: dark in the face's own hue; the highlight colour for the
    // default button and the keyboard focus, as Fusion outlines them.
    QColor highlight = option->palette.color(QPalette::Highlight).darker(125);
    // A highlight whose value exceeds 160 is given HSL lightness 160, keeping its hue and
    // saturation.
    if (highlight.value() > 160)
        highlight.setHsl(highlight.hue(), highlight.saturation(), 160);
    QColor outline = (isDefault || keyboardFocus) ? highlight : face.darker(170);
    if (!enabled)
        outline = outline.lighter(115);
    painter->setPen(QPen(outline, keyboardFocus ? 2.0 : 1.0));
    // The two-pixel focus outline is drawn half a pixel further in, so that the wider stroke stays
    // inside option->rect.
    painter->drawRoundedRect(keyboardFocus ? r.adjusted(0.5, 0.5, -0.5, -0.5) : r, radius, radius);
    painter->restore();
}

void ColouredButtonStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal,
                                       bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    // Only enabled texts in the ButtonText role can get a halo; any other text goes straight to
    // the base style.
    if (enabled && textRole == QPalette::ButtonText && !text.isEmpty()) {
        const QColor face = pal.color(QPalette::Active, QPalette::Button);
        // The text is measured against the same Active Button colour that drawPrimitive paints for
        // an enabled face.
        if (contrast(pal.color(textRole), face) < legibleContrast) {
            const QColor white(Qt::white);
            const QColor black(Qt::black);
            QPalette halo = pal;
            // The offsets kept are the 20 of the 5 × 5 square other than its centre and its four
            // corners (±2, ±2), since dx² + dy² ≤ 5.
            halo.setColor(textRole, contrast(white, face) >= contrast(black, face) ? white : black);
            // A ring of copies two pixels around the text.
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= 5)
                        QProxyStyle::drawItemText(painter, rect.translated(dx, dy), flags, halo, enabled, text, textRole);
        }
    }
    // The text itself is drawn last, in its own colour, over any halo.
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}
