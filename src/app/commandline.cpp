// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "core/players/paths.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {
// The texts of this file, in the language shown (translation context "CommandLine").
struct CommandLineText
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
} // namespace

namespace {

// The option's name, used both to declare it and, through the parser, to read its value.
const QString dossierName = QStringLiteral("dossier");

// Qt's own options that take a value, and those that do not
// (QGuiApplication's and QApplication's): kept out of the help.
const char *const qtValued[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                "qwindowicon", "qwindowtitle", "display", "geometry", "session", "style",
                                "stylesheet", "title", "name", "visual"};
const char *const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

} // namespace

// Kept apart from the constructor so the help text can be had without parsing; the constructor
// returns it for -h and --help.
QString CommandLine::helpText()
{
    return CommandLineText::tr("Utilisation : calimbra [options]\n"
        "Calimbra : lire et construire les nombres jusqu'à 10 sur un boulier.\n"
        "\n"
        "Options :\n"
        "  --dossier DOSSIER  Range les fiches des élèves dans DOSSIER (créé s'il\n"
        "                     n'existe pas) au lieu du dossier réglé dans\n"
        "                     ~/.config/Apps_Varnel/calimbra.conf, puis dans\n"
        "                     /etc/xdg/Apps_Varnel/calimbra.conf (clé « dossier »),\n"
        "                     ou à défaut de ~/Apps_Varnel/Eleves/Calimbra1/.\n"
        "  -h, --help         Affiche cette aide et quitte.\n"
        "  -v, --version      Affiche la version et quitte.\n");
}

CommandLine::CommandLine(int argc, const char *const *argv)
{
    // Every argument as lossless text, so the folder's bytes come back
    // exactly, whatever they are.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << calimbra::losslessText(argv[i]);

    QCommandLineParser parser;
    // Lets a single dash start a long name too, so Qt's own options such as -platform or -style
    // parse as one option and not as letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption dossier(dossierName, QString(), CommandLineText::tr("DOSSIER"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({dossier, help, version});
    // Declared only so that the parser accepts them instead of refusing them as unknown; the "x"
    // merely makes each one take a value, as Qt's do.
    for (const char *name : qtValued) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("x"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString tryHelp = CommandLineText::tr("Tapez « calimbra --help » pour voir les options.\n");
    // Turns an argument's lossless text back into its bytes and decodes those as UTF-8, so a name
    // is shown as the user typed it.
    const auto shown = [](const QString &text) { return QString::fromUtf8(calimbra::losslessBytes(text)); };
    // The first refusal ends the parse: only one error message is built, followed by the hint to
    // try --help.
    if (!parser.parse(arguments)) {
        m_action = Action::Error;
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = unknown.first();
            // A one-letter name gets one dash and a longer one two: "z" is shown as "-z", "foo" as
            // "--foo".
            m_output = CommandLineText::tr("calimbra : option inconnue « %1%2 ».\n")
                           .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), shown(name));
        } else {
            // The one other refusal of the parser: an option without its
            // value, named between quotes in its (untranslated) text.
            const QString error = parser.errorText();
            const qsizetype open = error.indexOf(QLatin1Char('\''));
            const qsizetype close = error.lastIndexOf(QLatin1Char('\''));
            // Takes the text between the first and last quote of the parser's message; without
            // such a pair, --dossier is the only option that takes a value and is named.
            const QString name = open >= 0 && close > open ? error.mid(open + 1, close - open - 1)
                                                           : QStringLiteral("--dossier");
            m_output = CommandLineText::tr("calimbra : il manque la valeur de l'option « %1 ».\n").arg(shown(name));
        }
        m_output += tryHelp;
        return;
    }
    // Help is tested before version, so a command line with both shows the help.
    if (parser.isSet(help)) {
        m_action = Action::Help;
        m_output = helpText();
        return;
    }
    if (parser.isSet(version)) {
        m_action = Action::Version;
        m_output = CommandLineText::tr("Calimbra %1\n").arg(QCoreApplication::applicationVersion());
        return;
    }
    // Tested after help and version, so "calimbra --help extra" still shows the help rather than
    // an error.
    if (!parser.positionalArguments().isEmpty()) {
        m_action = Action::Error;
        m_output = CommandLineText::tr("calimbra : argument inattendu « %1 ».\n").arg(shown(parser.positionalArguments().first()))
            + tryHelp;
        return;
    }
    if (parser.isSet(dossier)) {
        const QString value = parser.value(dossier);
        // An empty value, as in "--dossier=", is refused here, since the parser itself accepts it.
        if (value.isEmpty()) {
            m_action = Action::Error;
            m_output = CommandLineText::tr("calimbra : l'option « --dossier » attend le nom d'un dossier.\n") + tryHelp;
            return;
        }
        // The folder is kept as the argument's original bytes, and it is set only when the option
        // was given.
        m_dossier = calimbra::losslessBytes(value);
    }
}
