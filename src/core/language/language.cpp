// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/language.h"

#include <QCoreApplication>
#include <QVariant>

#include <atomic>

namespace calimbra {

namespace {

// Each row is filled by designated initializers, and numberWords is indexed by the number spoken,
// 0 to 10. languageRow indexes this array by the enum value, so the rows must follow the enum's
// order, which the static_assert below checks.
constexpr std::array<LanguageRow, 5> rows = {{
    {.language = Language::French, .code = u"fr", .name = u"Français", .voice = "fr",
     .locale = QLocale::French,
     .numberWords = {u"zéro", u"un", u"deux", u"trois", u"quatre", u"cinq", u"six", u"sept", u"huit", u"neuf",
                     u"dix"}},
    {.language = Language::English, .code = u"en", .name = u"English", .voice = "en",
     .locale = QLocale::English,
     .numberWords = {u"zero", u"one", u"two", u"three", u"four", u"five", u"six", u"seven", u"eight", u"nine",
                     u"ten"}},
    {.language = Language::Spanish, .code = u"es", .name = u"Español", .voice = "es",
     .locale = QLocale::Spanish,
     .numberWords = {u"cero", u"uno", u"dos", u"tres", u"cuatro", u"cinco", u"seis", u"siete", u"ocho", u"nueve",
                     u"diez"}},
    {.language = Language::German, .code = u"de", .name = u"Deutsch", .voice = "de",
     .locale = QLocale::German,
     .numberWords = {u"null", u"eins", u"zwei", u"drei", u"vier", u"fünf", u"sechs", u"sieben", u"acht", u"neun",
                     u"zehn"}},
    {.language = Language::Italian, .code = u"it", .name = u"Italiano", .voice = "it",
     .locale = QLocale::Italian,
     .numberWords = {u"zero", u"uno", u"due", u"tre", u"quattro", u"cinque", u"sei", u"sette", u"otto", u"nove",
                     u"dieci"}},
}};

// This is evaluated at compile time. A row added out of order, or an enumerator without its row at
// the same position, stops the build.
constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::size_t(rows[i].language) != i)
            return false;
    return true;
}
static_assert(inEnumOrder(), "the language table has one row per language, in the order of the enum");

// The language is kept on the application object too: the modules loaded at
// run time hold a copy of this library of their own, and read it from there.
constexpr char shownProperty[] = "calimbraLanguage";
// Relaxed order is enough because only this one value is read and written; no other data is
// published through it.
std::atomic<Language> shown{Language::French};

} // namespace

std::span<const LanguageRow> languageTable()
{
    // The span views a namespace-scope constexpr array, so it stays valid for the whole run.
    return rows;
}

const LanguageRow &languageRow(Language language)
{
    return rows[std::size_t(language)];
}

// Example: "de_AT.UTF-8" has two letters, stops at '_' and is accepted, and "de" matches German
// whatever its case. "deu", "d1", "fr@euro" and "" fail the check below.
std::optional<Language> languageOfCode(QStringView code)
{
    // The language part of a locale name: "de" of "de_AT.UTF-8" or "de-CH".
    qsizetype end = 0;
    while (end < code.size() && code[end].isLetter())
        ++end;
    // Exactly two letters are required, followed by the end of the code or by '_', '-' or '.'. Any
    // other character after them rejects the code.
    if (end != 2 || (end < code.size() && code[end] != u'_' && code[end] != u'-' && code[end] != u'.'))
        return std::nullopt;
    const QStringView language = code.first(2);
    for (const LanguageRow &row : rows)
        if (language.compare(QStringView(row.code), Qt::CaseInsensitive) == 0)
            return row.language;
    return std::nullopt;
}

// The list is scanned in order and the first spoken language wins. Example: {"pt-BR", "de-CH",
// "en"} gives German.
Language languageOfPreferences(const QStringList &preferred)
{
    for (const QString &code : preferred)
        if (const std::optional<Language> language = languageOfCode(code))
            return *language;
    return Language::French;
}

Language shownLanguage()
{
    // The application property, when set, wins over the atomic, so a module with its own copy of
    // this library reads the main program's choice. A property holding an unknown code reads as
    // French.
    if (const QCoreApplication *app = QCoreApplication::instance())
        if (const QVariant code = app->property(shownProperty); code.isValid())
            return languageOfCode(code.toString()).value_or(Language::French);
    return shown.load(std::memory_order_relaxed);
}

// Both stores are needed: the atomic serves before the application object exists, and the property
// holds the code, such as "de", for the other copies.
void setShownLanguage(Language language)
{
    shown.store(language, std::memory_order_relaxed);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty(shownProperty, QString::fromUtf16(languageRow(language).code));
}

// French uses fixed formats. For other languages the locale's short format is adjusted so that
// "yy" becomes "yyyy" when fullYear is set and "yyyy" becomes "yy" when it is not.
QString shownDateFormat(bool fullYear)
{
    if (shownLanguage() == Language::French)
        return fullYear ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yy");
    QString format = QLocale(languageRow(shownLanguage()).locale).dateFormat(QLocale::ShortFormat);
    // A format that already has "yyyy" is left alone; without this test, replacing "yy" would turn
    // it into "yyyyyyyy".
    if (fullYear && !format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    else if (!fullYear)
        format.replace(QLatin1String("yyyy"), QLatin1String("yy"));
    return format;
}

} // namespace calimbra
