// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

// The languages Calimbra speaks, as one table: how each is named, which
// translation file and which eSpeak NG voice it takes, and its number words.
// French is the source language: its texts are the ones written in the code,
// and any language Calimbra does not speak falls back to it. A new language
// is a new enumerator, a new row of languageTable (language.cpp) and a
// translation file (translations/calimbra_<code>.ts).
namespace calimbra {

enum class Language {
    French,
    English,
    Spanish,
    German,
    Italian,
};

struct LanguageRow
{
    Language language;
    const char16_t *code;     // ISO 639-1: the settings' value, the translation file's suffix
    const char16_t *name;     // in the language itself, as the "Langue" menu shows it
    const char *voice;        // the eSpeak NG voice that speaks it
    QLocale::Language locale; // its conventions for dates and numbers
    // "zéro" … "dix": the words the voice says for 0 to 10.
    std::array<const char16_t *, 11> numberWords;
};

// Every language, once, in the order of the enum; French first.
std::span<const LanguageRow> languageTable();

// The row of a language.
const LanguageRow &languageRow(Language language);

// The language of a code: "en", "en_GB", "en-US", "EN" are English; none for
// a language Calimbra does not speak, an empty or malformed code.
std::optional<Language> languageOfCode(QStringView code);

// The first of the preferred languages (QLocale::uiLanguages(), most
// preferred first) that Calimbra speaks; French when none is.
Language languageOfPreferences(const QStringList &preferred);

// The language of the whole run: the texts shown, the voice, the number
// words and the conventions of dates and numbers. French until set.
Language shownLanguage();
void setShownLanguage(Language language);

// How the language shown writes a day in short, with a four-digit year when
// fullYear, else two digits: French "dd/MM/yyyy" and "dd/MM/yy", the others
// their locale's short format.
QString shownDateFormat(bool fullYear);

} // namespace calimbra
