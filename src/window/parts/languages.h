// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/language.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <map>

class QAction;
class QCoreApplication;
class QMenu;
class QSettings;

namespace calimbra {

// The folder of Calimbra's translation files (calimbra_<code>.qm):
// "translations" beside the program (a build folder), else
// share/calimbra/translations of the tree the program is installed in.
QString translationsFolder();
// Tests, which are not beside the program, name the folder; empty: as above.
void setTranslationsFolder(const QString &folder);

// The language of this run: the one remembered in the settings when it is one
// Calimbra speaks, else the first of the preferred languages (the system's,
// most preferred first) that it speaks, else French.
Language chosenLanguage(const QSettings &settings, const QStringList &preferred = QLocale::system().uiLanguages());

// Makes `language` the one shown for the rest of the run: shownLanguage(),
// the default locale (dates and numbers; left as it is for French), Calimbra's
// texts (none to load for French, the source) and Qt's own (standard buttons, the edit fields' menu,
// the file dialog), installed in `app`. False when a translation file is
// missing or unreadable: without Calimbra's, French is shown instead, whole
// (texts, voice, dates); without Qt's, Qt's own texts stay in English.
bool installLanguage(QCoreApplication *app, Language language);

// The "Langue" submenu of "Fichier": one checkable entry per language, each
// in its own name, the language shown checked. A choice is remembered in the
// settings and shown from the next start: the box that says so is written
// in the language chosen, so that whoever chose it can read it.
class LanguageMenu : public QObject
{
    Q_OBJECT
public:
    // The submenu goes into `fileMenu`, before `before`.
    LanguageMenu(QMenu *fileMenu, QAction *before, QObject *parent);

    QMenu *menu() const { return m_menu; }
    QAction *entry(Language language) const { return m_entries.at(language); }

    // The choices are written in settings from now on; the menu owns them.
    void rememberIn(QSettings *settings);

    // The settings' key of the language ("fr", "en"…).
    static QString settingsKey();

private:
    void choose(Language language);

    QMenu *m_menu;
    std::map<Language, QAction *> m_entries;
    QSettings *m_settings = nullptr;
};

} // namespace calimbra
