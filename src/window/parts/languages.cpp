// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/languages.h"

#include "window/widgets/dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QSettings>
#include <QTranslator>

namespace calimbra {

namespace {

QString &chosenFolder()
{
    static QString folder;
    return folder;
}

QString codeOf(Language language)
{
    return QString::fromUtf16(languageRow(language).code);
}

// Calimbra's translation into `language`, read into `translator`.
bool loadCalimbra(QTranslator *translator, Language language)
{
    return translator->load(QStringLiteral("calimbra_") + codeOf(language), translationsFolder());
}

} // namespace

QString LanguageMenu::settingsKey()
{
    return QStringLiteral("language");
}

void setTranslationsFolder(const QString &folder)
{
    chosenFolder() = folder;
}

QString translationsFolder()
{
    if (!chosenFolder().isEmpty())
        return chosenFolder();
    const QString bin = QCoreApplication::applicationDirPath();
    const QString beside = bin + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(bin + QStringLiteral("/../share/calimbra/translations"));
}

Language chosenLanguage(const QSettings &settings, const QStringList &preferred)
{
    if (const std::optional<Language> remembered
        = languageOfCode(settings.value(LanguageMenu::settingsKey()).toString()))
        return *remembered;
    return languageOfPreferences(preferred);
}

bool installLanguage(QCoreApplication *app, Language language)
{
    bool whole = true;
    // French is the source: its texts are in the program, and its dates and
    // numbers keep the conventions they always had. Without its translation
    // a language is not shown at all: French texts with another language's
    // voice and dates would serve nobody.
    if (language != Language::French) {
        auto *calimbra = new QTranslator(app);
        whole = loadCalimbra(calimbra, language) && app->installTranslator(calimbra);
        if (!whole) {
            delete calimbra;
            language = Language::French;
        }
    }
    setShownLanguage(language);
    if (language != Language::French)
        QLocale::setDefault(QLocale(languageRow(language).locale));
    // Qt's own texts (the edit fields' context menu, standard buttons).
    // English is their source: its file is there but empty.
    auto *qt = new QTranslator(app);
    if (!qt->load(QLocale(languageRow(language).locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    if (qt->isEmpty())
        delete qt;
    else
        app->installTranslator(qt);
    return whole;
}

LanguageMenu::LanguageMenu(QMenu *fileMenu, QAction *before, QObject *parent)
    : QObject(parent), m_menu(new QMenu(tr("Langue"), fileMenu))
{
    m_menu->setObjectName(QStringLiteral("MenuItem17"));
    fileMenu->insertMenu(before, m_menu);
    auto *group = new QActionGroup(m_menu);
    for (const LanguageRow &row : languageTable()) {
        QAction *entry = m_menu->addAction(QString::fromUtf16(row.name));
        entry->setObjectName(QStringLiteral("language_") + codeOf(row.language));
        entry->setCheckable(true);
        entry->setChecked(row.language == shownLanguage());
        group->addAction(entry);
        m_entries[row.language] = entry;
        connect(entry, &QAction::triggered, this, [this, language = row.language] { choose(language); });
    }
}

void LanguageMenu::rememberIn(QSettings *settings)
{
    settings->setParent(this);
    m_settings = settings;
}

void LanguageMenu::choose(Language language)
{
    if (m_settings)
        m_settings->setValue(settingsKey(), codeOf(language));
    // The entry of the language shown stays checked until the next start.
    m_entries.at(shownLanguage())->setChecked(true);
    if (language == shownLanguage())
        return;
    const char *text = QT_TR_NOOP("Calimbra sera en français au prochain démarrage.");
    QString said = QString::fromUtf8(text);
    if (QTranslator chosen; language != Language::French && loadCalimbra(&chosen, language))
        if (const QString translated = chosen.translate("calimbra::LanguageMenu", text); !translated.isEmpty())
            said = translated;
    dialogs::message(said);
}

} // namespace calimbra
