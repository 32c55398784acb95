// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/widgets/menubar.h"

#include <QAction>
#include <QMenu>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace {

// The application's style, but for the menu bar: an entry is as wide as the
// text it shows, mnemonics are not underlined and Alt alone does not enter
// the bar.
class MenuBarStyle : public QProxyStyle
{
public:
    MenuBarStyle() = default;   // over the application's style, whatever it is

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize contents = size;
        if (type == CT_MenuBarItem)
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option); item && !item->text.isEmpty())
                contents.setWidth(item->fontMetrics.horizontalAdvance(QString(item->text).remove(QLatin1Char('&'))));
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_UnderlineShortcut || hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TMenuBar::TMenuBar(QWidget *parent) : QMenuBar(parent)
{
    auto *style = new MenuBarStyle;
    style->setParent(this);
    setStyle(style);
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), parent ? parent : this);
    connect(f10, &QShortcut::activated, this, [this] {
        for (QAction *action : actions())
            if (action->menu() && action->isVisible() && action->isEnabled()) {
                setActiveAction(action);
                // As a mnemonic opens it: on its first entry.
                for (QAction *entry : action->menu()->actions())
                    if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
                        action->menu()->setActiveAction(entry);
                        break;
                    }
                return;
            }
    });
}

void TMenuBar::setShownText(const QAction *action, const QString &text)
{
    m_shown.insert(action, text);
    updateGeometry();
    update();
}

QString TMenuBar::shownText(const QAction *action) const
{
    return m_shown.value(action, QString(action->text()).remove(QLatin1Char('&')));
}

void TMenuBar::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenuBar::initStyleOption(option, action);
    if (const auto shown = m_shown.constFind(action); shown != m_shown.cend())
        option->text = *shown;
}
