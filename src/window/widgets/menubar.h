// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMenuBar>
#include <QString>

// The window's menu bar. An entry may show a text of its own while its
// action keeps a plain one: the title entry shows ">>>>    Calimbra   <<<<"
// and a screen reader, which reads the action, says "Calimbra". The menus'
// mnemonics (Alt+F for "&Fichier") work without being underlined, Alt alone
// does nothing, and F10 opens the first menu.
class TMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit TMenuBar(QWidget *parent = nullptr);

    void setShownText(const QAction *action, const QString &text);
    // What the entry shows: its own text, or its action's without the mnemonic's "&".
    QString shownText(const QAction *action) const;

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;

private:
    QHash<const QAction *, QString> m_shown;
};
