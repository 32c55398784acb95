// SPDX-License-Identifier: GPL-3.0-or-later
// The languages other than French: every screen of the window shown in each
// with no French left, every text inside its control, the teacher's desk
// (class, rules, code page, a parents' page read back), the "Langue" entry and
// its remembered choice, the language of the settings and of the system, the
// voice's eSpeak NG voice and the player file left in French. The real
// translation files of the build are installed, as the program installs them.

#include "common/dialogrecorder.h"
#include "common/formcontrols.h"
#include "common/playerfiles.h"
#include "common/recordingspeaker.h"
#include "common/roundsteps.h"
#include "core/followup/teachercode.h"
#include "core/game/levels.h"
#include "core/language/language.h"
#include "core/players/paths.h"
#include "core/players/playerfile.h"
#include "core/voice/speech.h"
#include "window/form/tform1.h"
#include "window/parts/followupentry.h"
#include "window/parts/languages.h"
#include "window/parts/voicemodule.h"
#include "window/widgets/controls.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using namespace calimbra;

namespace {

// Shows `language` as the program does at start-up, with the build's
// translation files, after taking away what an earlier row installed.
void show(Language language)
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QVERIFY(installLanguage(qApp, language));
}

// The screens a child and a teacher meet, in the order they meet them.
enum class Screen { Choice, Waiting, Playing, RoundOver, Learning };
const std::map<Screen, const char *> screenNames = {{Screen::Choice, "player choice"},
                                                    {Screen::Waiting, "waiting"},
                                                    {Screen::Playing, "playing"},
                                                    {Screen::RoundOver, "round over"},
                                                    {Screen::Learning, "learning mode"}};

// Brings a fresh window to `screen` the way the program does, for the
// player Zoé at level 1; the boxes it shows on the way are recorded.
void reach(TForm1 &form, Screen screen)
{
    if (screen == Screen::Choice)
        return;
    if (screen == Screen::Learning) {
        form.Button11Click();
        return;
    }
    roundsteps::choose(form, QStringLiteral("Zoé"));
    form.guarded([&] { form.jouer(); });
    if (screen == Screen::Waiting)
        return;
    form.guarded([&] { form.commenceClick(); });
    if (screen == Screen::RoundOver)
        for (int tick = 0; tick < 100; ++tick)
            form.Timer2Timer();
}

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

void collectMenu(const QMenu *menu, std::map<QString, QString> *texts)
{
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        QString key = action->objectName();
        if (key.isEmpty() && action->menu())
            key = action->menu()->objectName();
        if (!key.startsWith(u"language_"))   // each language in its own name
            (*texts)[key.isEmpty() ? action->text() : key] = withoutMnemonic(action->text());
        if (action->menu())
            collectMenu(action->menu(), texts);
    }
}

// What the window shows and names on its screen, by control: captions,
// button and field texts, names said by a screen reader, the menus. The
// player's file (ListBox1) is the player's, never translated: left out.
std::map<QString, QString> shownTexts(const TForm1 &form)
{
    std::map<QString, QString> texts;
    const QWidget *client = ui(form).client;
    for (const QWidget *w : client->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(client) || w->objectName().isEmpty() || w->objectName() == u"ListBox1")
            continue;
        const QString name = w->objectName();
        if (const auto *label = qobject_cast<const TLabel *>(w))
            texts[name] = label->caption();
        else if (const auto *button = qobject_cast<const QPushButton *>(w))
            texts[name] = button->text();
        else if (const auto *combo = qobject_cast<const QComboBox *>(w))
            texts[name] = combo->currentText();
        else if (const auto *edit = qobject_cast<const QLineEdit *>(w); edit && !qobject_cast<QComboBox *>(w->parent()))
            texts[name] = edit->text();
        if (!w->accessibleName().isEmpty())
            texts[name + QStringLiteral(" (name)")] = w->accessibleName();
    }
    for (const QAction *action : form.menuBar()->actions())
        if (action->menu())
            collectMenu(action->menu(), &texts);
        else
            texts[action->objectName()] = action->text();
    return texts;
}

// Texts that read the same in French and in the language shown: names,
// numbers, and words that happen to be the same.
bool languageNeutral(const QString &text)
{
    static const QStringList same = {QStringLiteral("Calimbra"), QStringLiteral("Information"),
                                     QStringLiteral("OK"), QStringLiteral("Normale"), QStringLiteral("Grande"),
                                     QStringLiteral("Points")};
    bool letters = false;
    for (const QChar c : text)
        letters |= c.isLetter();
    return !letters || same.contains(text) || text.contains(u">>>>");
}

// Where a text does not fit its control: a button's or field's text wider
// than its inside; a sized-to-text label out of its panel or over a control
// beside it. Empty when everything fits.
QStringList overflows(const TForm1 &form)
{
    QStringList found;
    const QWidget *client = ui(form).client;
    for (const QWidget *w : client->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(client) || w->objectName().isEmpty())
            continue;
        const QFontMetrics metrics(w->font());
        const auto wider = [&](const QString &text, int room) {
            for (const QString &line : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
                if (metrics.horizontalAdvance(withoutMnemonic(line)) > room)
                    return true;
            return false;
        };
        const QString name = w->objectName();
        if (const auto *button = qobject_cast<const QPushButton *>(w)) {
            // A few pixels of frame and margin on each side.
            if (wider(button->text(), button->width() - 8))
                found << name + QStringLiteral(": ") + button->text();
        } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            if (wider(combo->currentText(), combo->lineEdit()->width()))
                found << name + QStringLiteral(": ") + combo->currentText();
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(w);
                   edit && !qobject_cast<QComboBox *>(w->parent())) {
            if (wider(edit->text(), edit->width() - 6))
                found << name + QStringLiteral(": ") + edit->text();
        } else if (const auto *label = qobject_cast<const TLabel *>(w); label && label->autoSize()) {
            // A few pixels from the panel's edges, as the French texts are.
            const QRect box = label->geometry();
            if (!label->parentWidget()->rect().adjusted(4, 4, -4, -4).contains(box))
                found << name + QStringLiteral(" leaves its panel: ") + label->caption();
            for (const QWidget *other : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (other != label && other->isVisibleTo(client) && box.intersects(other->geometry())
                    && (qobject_cast<const QPushButton *>(other) || qobject_cast<const QLineEdit *>(other)
                        || qobject_cast<const QComboBox *>(other) || qobject_cast<const TListBox *>(other)))
                    found << name + QStringLiteral(" covers ") + other->objectName() + QStringLiteral(": ")
                                 + label->caption();
        } else if (label && !label->caption().isEmpty()) {
            if (wider(label->caption(), label->width()))
                found << name + QStringLiteral(": ") + label->caption();
        }
    }
    return found;
}

// With CALIMBRA_SCREENSHOTS_DIR set (scripts/screenshots.sh), the window of
// the test row is saved there as a picture to look at.
// part names one window of several in a test row ("rules").
void keepPicture(QWidget *window, const QString &part = {})
{
    const QString folder = qEnvironmentVariable("CALIMBRA_SCREENSHOTS_DIR");
    if (folder.isEmpty())
        return;
    QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("-"));
    if (!part.isEmpty())
        name += u'-' + part;
    QVERIFY(window->grab().save(folder + u'/' + name.replace(u' ', u'-') + QStringLiteral(".png")));
}

// ---- The teacher's desk ----

// A player file at `level` with one result line per round: played
// `daysAgo` days before today, at `played`, with `points`.
struct DeskRound
{
    int daysAgo;
    int played;
    int points;
};
QByteArray deskFile(int level, const QList<DeskRound> &rounds)
{
    QString text = QStringLiteral("Ton niveau :\n%1\nTes résultats :\n").arg(level);
    for (const DeskRound &r : rounds) {
        const LevelSetup setup = levelSetup(r.played, Activity::Lire);
        text += resultLine(QDate::currentDate().addDays(-r.daysAgo), setup.niveau, setup.nombreMin, setup.nombreMax,
                           r.points)
                + u'\n';
    }
    return text.toUtf8();
}

// A class with a child of every status the desk gives: Zoé in progress (a
// level passed today), Adam to help (ten rounds failed at one level), Hugo
// away for 30 days, Léa who has not played yet, Tom steady.
void makeDeskClass()
{
    playerfiles::freshDataFolder();
    playerfiles::writeBytes(playerFilePath(QStringLiteral("Zoé")), deskFile(2, {{0, 1, 12}}));
    QList<DeskRound> stuck;
    for (int i = 0; i < 10; ++i)
        stuck.append({1, 1, 3});
    playerfiles::writeBytes(playerFilePath(QStringLiteral("Adam")), deskFile(1, stuck));
    playerfiles::writeBytes(playerFilePath(QStringLiteral("Hugo")), deskFile(1, {{30, 1, 4}}));
    playerfiles::writeBytes(playerFilePath(QStringLiteral("Léa")), deskFile(1, {}));
    playerfiles::writeBytes(playerFilePath(QStringLiteral("Tom")), deskFile(3, {{40, 2, 12}, {2, 3, 5}}));
}

// The follow-up window of the module, as the teacher opens it from the menu.
std::unique_ptr<QDialog> openDesk(TForm1 &form)
{
    followup::FollowUpEntry::setModuleFolders({QStringLiteral(CALIMBRA_FOLLOWUP_MODULE_DIR)});
    std::unique_ptr<QDialog> window(form.followUp()->makeWindow());
    if (window) {
        // The room a netbook's 1024 × 600 screen leaves it, frame and title
        // bar taken off: the smallest screen the desk is made for.
        window->resize(1008, 552);
        window->show();
        QCoreApplication::processEvents();
    }
    return window;
}

// Selects the child named `name` in the class table, as a click does.
bool selectChild(QDialog *window, const QString &name)
{
    auto *table = window->findChild<QTableView *>(QStringLiteral("classTable"));
    if (!table)
        return false;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        if (table->model()->index(row, 0).data().toString() == name) {
            table->selectRow(row);
            QCoreApplication::processEvents();
            return true;
        }
    return false;
}

// Runs `inside` on the dialog of type T that `open` shows modally over
// `window` (found once it is up), then closes that dialog unless `inside`
// did; false when no such dialog came up.
template<typename T>
bool onModal(QWidget *window, const std::function<void()> &open, const std::function<void(T *)> &inside)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, window, [&] {
        T *dialog = nullptr;
        for (T *d : window->findChildren<T *>())
            if (d->isVisible())
                dialog = d;
        if (!dialog)
            return;
        poll.stop();
        seen = true;
        QCoreApplication::processEvents();
        inside(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    open();
    poll.stop();
    return seen;
}

bool hasLetters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The texts of a desk window by place: a widget's name (else its class) and
// rank among the window's widgets, then what it shows: a button's or a
// label's text, every item of a combo box, a placeholder, a table's headings
// with their tooltips and the words of its cells (the class table's status
// words and reasons; the pupils' names and figures left out), its tooltip
// and the name a screen reader says.
std::map<QString, QString> deskTexts(const QWidget *top)
{
    std::map<QString, QString> texts;
    texts[QStringLiteral("title")] = top->windowTitle();
    const QList<QWidget *> widgets = top->findChildren<QWidget *>();
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        const QWidget *w = widgets[i];
        if (!w->isVisibleTo(top))
            continue;
        const QString place = (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                         : w->objectName())
                              + u'#' + QString::number(i);
        const auto add = [&](const QString &what, const QString &text) {
            if (!text.isEmpty())
                texts[place + what] = text;
        };
        if (const auto *button = qobject_cast<const QPushButton *>(w)) {
            add({}, withoutMnemonic(button->text()));
        } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
            add({}, label->text());
        } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            for (int item = 0; item < combo->count(); ++item)
                add(QStringLiteral(" item %1").arg(item), combo->itemText(item));
        } else if (const auto *edit = qobject_cast<const QPlainTextEdit *>(w)) {
            add(QStringLiteral(" placeholder"), edit->placeholderText());
        } else if (const auto *table = qobject_cast<const QTableView *>(w)) {
            const QAbstractItemModel *model = table->model();
            const bool classTable = table->objectName() == u"classTable";
            for (int column = 0; column < model->columnCount(); ++column) {
                add(QStringLiteral(" heading %1").arg(column), model->headerData(column, Qt::Horizontal).toString());
                add(QStringLiteral(" heading %1 tooltip").arg(column),
                    model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
                for (int row = 0; row < model->rowCount() && !(classTable && column == 0); ++row) {
                    const QModelIndex cell = model->index(row, column);
                    const QString cellPlace = QStringLiteral(" row %1 column %2").arg(row).arg(column);
                    if (hasLetters(cell.data().toString()))
                        add(cellPlace, cell.data().toString());
                    add(cellPlace + QStringLiteral(" tooltip"), cell.data(Qt::ToolTipRole).toString());
                }
            }
        }
        add(QStringLiteral(" tooltip"), w->toolTip());
        add(QStringLiteral(" name"), w->accessibleName());
    }
    return texts;
}

// The desk as the teacher meets it, in turn: the class with Zoé's results
// beside it, the rules dialog over it, and the code page of a protected
// desk after a wrong code. `look` gets each window with its part's name.
void visitDesk(TForm1 &form, const std::function<void(QWidget *, const QString &)> &look)
{
    makeDeskClass();
    {
        std::unique_ptr<QDialog> window = openDesk(form);
        QVERIFY(window);
        QVERIFY(selectChild(window.get(), QStringLiteral("Zoé")));
        look(window.get(), QStringLiteral("desk"));
        auto *rules = window->findChild<QPushButton *>(QStringLiteral("rulesButton"));
        QVERIFY(rules);
        QVERIFY(onModal<QDialog>(window.get(), [rules] { rules->click(); },
                                 [&](QDialog *dialog) { look(dialog, QStringLiteral("rules")); }));
    }
    {
        QSettings settings;
        // Hashed once: each hash takes a fraction of a second, on purpose.
        static const QString hash = followup::hashCode(QStringLiteral("lune rousse"));
        followup::storeCode(settings, hash);
    }
    std::unique_ptr<QDialog> locked = openDesk(form);
    QVERIFY(locked);
    auto *code = locked->findChild<QLineEdit *>(QStringLiteral("codeEdit"));
    QVERIFY(code && code->isVisible());
    code->setText(QStringLiteral("lune"));
    QTest::keyClick(code, Qt::Key_Return);
    // Still the code page: the wrong code said so.
    QVERIFY(!locked->findChild<QTableView *>(QStringLiteral("classTable")));
    look(locked.get(), QStringLiteral("code"));
    QSettings settings;
    followup::storeCode(settings, QString());
}

// Where a text of the desk does not fit: a button's text wider than its
// inside, a one-line label cut, a combo box item wider than its field, a
// table heading narrower than its words, a status word or an activity wider
// than its cell. Empty when everything fits.
QStringList deskOverflows(const QWidget *top)
{
    QStringList found;
    for (const QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(top))
            continue;
        const QFontMetrics metrics(w->font());
        const auto widest = [&](const QString &text) {
            int most = 0;
            for (const QString &line : withoutMnemonic(text).split(u'\n'))
                most = std::max(most, metrics.horizontalAdvance(line));
            return most;
        };
        if (const auto *button = qobject_cast<const QPushButton *>(w)) {
            if (widest(button->text()) > button->width() - 8)
                found << QStringLiteral("button: ") + button->text();
        } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
            if (!label->wordWrap() && !label->text().isEmpty() && label->minimumSizeHint().width() > label->width())
                found << QStringLiteral("label: ") + label->text();
        } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            for (int item = 0; item < combo->count(); ++item)
                if (widest(combo->itemText(item)) > field.width())
                    found << QStringLiteral("choice: ") + combo->itemText(item);
        } else if (const auto *table = qobject_cast<const QTableView *>(w)) {
            const QHeaderView *header = table->horizontalHeader();
            const QFontMetrics headerMetrics(header->font());
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const int mark = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
            // An item's text has a focus frame's margin and a pixel each side.
            const int cellMargin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            const QAbstractItemModel *model = table->model();
            // The words: the class table's status, the activity table's activity and abacus.
            const int wordColumn = table->objectName() == u"classTable" ? 1 : 0;
            for (int column = 0; column < model->columnCount(); ++column) {
                if (header->isSectionHidden(column))
                    continue;
                // A heading may wrap onto the lines its row has room for.
                const QString heading = model->headerData(column, Qt::Horizontal).toString();
                const bool sorted = header->isSortIndicatorShown() && header->sortIndicatorSection() == column;
                const int room = header->sectionSize(column) - 2 * margin - (sorted ? mark : 0);
                const QRect need = headerMetrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, heading);
                if (need.width() > room || need.height() > header->height() - 2 * margin)
                    found << QStringLiteral("heading: ") + heading;
                for (int row = 0; column == wordColumn && row < model->rowCount(); ++row) {
                    const QString words = model->index(row, column).data().toString();
                    const int inside = table->columnWidth(column) - cellMargin;
                    const QRect cell = table->wordWrap()
                        ? metrics.boundingRect(QRect(0, 0, inside, 10000), Qt::TextWordWrap, words)
                        : QRect(0, 0, widest(words), metrics.height());
                    if (cell.width() > inside || cell.height() > table->rowHeight(row))
                        found << QStringLiteral("cell: ") + words;
                }
            }
        }
    }
    return found;
}

// The text of each page of a PDF, through pdftotext, blanks made single.
QStringList pdfPages(const QString &path)
{
    QProcess text;
    text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), path,
                                                                             QStringLiteral("-")});
    if (!text.waitForFinished(60000) || text.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput())
                            .normalized(QString::NormalizationForm_KC)
                            .split(u'\f', Qt::SkipEmptyParts);
    for (QString &page : pages)
        page = page.simplified();
    pages.removeAll(QString());
    return pages;
}

} // namespace

Q_DECLARE_METATYPE(calimbra::Language)
Q_DECLARE_METATYPE(Screen)

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setTranslationsFolder(QStringLiteral(CALIMBRA_TRANSLATIONS_DIR));
    }

    void init()
    {
        playerfiles::freshDataFolder();
        playerfiles::writeBytes(playerFilePath(QStringLiteral("Zoé")), "Ton niveau :\n1\nTes résultats :\n");
        dialogs.clear();
        QSettings settings;   // no teacher code left by a row before
        followup::storeCode(settings, QString());
    }

    void cleanupTestCase()
    {
        show(Language::French);
    }

    void everyScreenIsShownInTheLanguageWithNoFrenchLeft_data();
    void everyScreenIsShownInTheLanguageWithNoFrenchLeft();
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void theFollowUpWindowIsShownInTheLanguage_data();
    void theFollowUpWindowIsShownInTheLanguage();
    void theDeskHasNoFrenchLeft_data();
    void theDeskHasNoFrenchLeft();
    void everyTextOfTheDeskFitsItsControl_data();
    void everyTextOfTheDeskFitsItsControl();
    void theParentsPageSaysWhatTheChildCanDoInTheLanguage_data();
    void theParentsPageSaysWhatTheChildCanDoInTheLanguage();
    void theAboutBoxAndTheEndOfARoundAreTranslated_data();
    void theAboutBoxAndTheEndOfARoundAreTranslated();
    void thePlayerFileStaysInFrench();
    void theVoiceSaysTheNumberWordsOfTheLanguage_data();
    void theVoiceSaysTheNumberWordsOfTheLanguage();
    void theModuleSpeakerAsksForTheLanguagesVoice();
    void aLanguageWithoutItsTranslationIsShownInFrench();
    void theLanguageComesFromTheSettingsThenTheSystem_data();
    void theLanguageComesFromTheSettingsThenTheSystem();
    void theLanguageMenuRemembersTheChoiceForTheNextStart();

private:
    DialogRecorder dialogs;
};

// Every screen in each language: each control that shows or names a text
// shows another one than in French (the French window is read first).
void TestLanguages::everyScreenIsShownInTheLanguageWithNoFrenchLeft_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Screen>("screen");
    for (const LanguageRow &row : languageTable())
        if (row.language != Language::French)
            for (const auto &[screen, name] : screenNames)
                QTest::addRow("%s, %s", qPrintable(QString::fromUtf16(row.code)), name) << row.language << screen;
}

void TestLanguages::everyScreenIsShownInTheLanguageWithNoFrenchLeft()
{
    QFETCH(Language, language);
    QFETCH(Screen, screen);
    show(Language::French);
    std::map<QString, QString> french;
    {
        TForm1 form;
        reach(form, screen);
        french = shownTexts(form);
    }
    init();
    show(language);
    TForm1 form;
    reach(form, screen);
    const std::map<QString, QString> shown = shownTexts(form);
    QStringList left;
    for (const auto &[control, text] : shown) {
        const auto inFrench = french.find(control);
        QVERIFY2(inFrench != french.end(), qPrintable(control + QStringLiteral(" is not shown in French")));
        if (!languageNeutral(text) && inFrench->second == text)
            left << control + QStringLiteral(": ") + text;
    }
    QCOMPARE(shown.size(), french.size());
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u"; ")));
    // The language's own menu entry is checked.
    QVERIFY(form.languageMenu()->entry(language)->isChecked());
}

// No text wider than its control, on every screen, in every language
// (French included: the measure itself is checked there).
void TestLanguages::everyTextFitsItsControl_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Screen>("screen");
    for (const LanguageRow &row : languageTable())
        for (const auto &[screen, name] : screenNames)
            QTest::addRow("%s, %s", qPrintable(QString::fromUtf16(row.code)), name) << row.language << screen;
}

void TestLanguages::everyTextFitsItsControl()
{
    QFETCH(Language, language);
    QFETCH(Screen, screen);
    show(language);
    TForm1 form;
    form.show();
    reach(form, screen);
    QCoreApplication::processEvents();   // sized-to-text labels take their size when shown
    const QStringList found = overflows(form);
    keepPicture(&form);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u"; ")));
}

// The follow-up window in each language: its title, its table's headings
// and its texts are the language's; the player's name stays as typed.
void TestLanguages::theFollowUpWindowIsShownInTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("dateFormat");   // the day of the last round, as the language writes it
    QTest::addRow("fr, follow-up") << Language::French << QStringLiteral("Suivi des élèves") << QStringLiteral("Niveau")
                                   << QStringLiteral("dd/MM/yyyy");
    QTest::addRow("en, follow-up") << Language::English << QStringLiteral("Student progress") << QStringLiteral("Level")
                                   << QStringLiteral("M/d/yyyy");
    QTest::addRow("es, follow-up") << Language::Spanish << QStringLiteral("Seguimiento de los alumnos")
                                   << QStringLiteral("Nivel") << QStringLiteral("d/M/yyyy");
    QTest::addRow("de, follow-up") << Language::German << QStringLiteral("Lernstand der Klasse") << QStringLiteral("Stufe")
                                   << QStringLiteral("dd.MM.yyyy");
    QTest::addRow("it, follow-up") << Language::Italian << QStringLiteral("Progressi degli alunni")
                                   << QStringLiteral("Livello") << QStringLiteral("dd/MM/yyyy");
}

void TestLanguages::theFollowUpWindowIsShownInTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, title);
    QFETCH(QString, level);
    QFETCH(QString, dateFormat);
    show(language);
    TForm1 form;
    roundsteps::choose(form, QStringLiteral("Zoé"));
    roundsteps::endRound(form, 12);
    roundsteps::choose(form, QStringLiteral("Zoé"));
    followup::FollowUpEntry::setModuleFolders({QStringLiteral(CALIMBRA_FOLLOWUP_MODULE_DIR)});
    std::unique_ptr<QDialog> window(form.followUp()->makeWindow());
    QVERIFY(window);
    window->show();
    QCOMPARE(window->windowTitle(), title);
    auto *table = window->findChild<QTableView *>();
    QVERIFY(table);
    QCOMPARE(table->model()->headerData(2, Qt::Horizontal).toString(), level);
    // The French file is read whatever the language: its round, its points, its day.
    const QAbstractItemModel *model = table->model();
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Zoé"));
    QCOMPARE(model->data(model->index(0, 3)).toString(), QStringLiteral("1"));
    QCOMPARE(model->data(model->index(0, 5)).toString(), QStringLiteral("12"));
    QCOMPARE(model->data(model->index(0, 4)).toString(), QDate::currentDate().toString(dateFormat));
    QCoreApplication::processEvents();
    keepPicture(window.get());
}

// The teacher's desk in each language: every text of the class table (its
// headings, the status words and reasons, the rules under the status
// heading), of the period choice, of the side panel beside the chart, of the
// rules dialog and of the code page differs from the French one.
void TestLanguages::theDeskHasNoFrenchLeft_data()
{
    QTest::addColumn<Language>("language");
    for (const LanguageRow &row : languageTable())
        if (row.language != Language::French)
            QTest::addRow("%s, desk", qPrintable(QString::fromUtf16(row.code))) << row.language;
}

void TestLanguages::theDeskHasNoFrenchLeft()
{
    QFETCH(Language, language);
    std::map<QString, std::map<QString, QString>> french;
    show(Language::French);
    {
        TForm1 form;
        visitDesk(form, [&](QWidget *window, const QString &part) { french[part] = deskTexts(window); });
    }
    QCOMPARE(french.size(), size_t(3));
    show(language);
    TForm1 form;
    QStringList left;
    int parts = 0;
    visitDesk(form, [&](QWidget *window, const QString &part) {
        ++parts;
        const std::map<QString, QString> shown = deskTexts(window);
        QCOMPARE(shown.size(), french[part].size());
        for (const auto &[place, text] : shown) {
            const auto inFrench = french[part].find(place);
            QVERIFY2(inFrench != french[part].end(), qPrintable(part + u' ' + place + QStringLiteral(" is not in French")));
            if (!languageNeutral(text) && inFrench->second == text)
                left << part + u' ' + place + QStringLiteral(": ") + text;
        }
    });
    QCOMPARE(parts, 3);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u"; ")));
}

// No text of the desk wider than its control, in every language (French
// included: the measure itself is checked there).
void TestLanguages::everyTextOfTheDeskFitsItsControl_data()
{
    QTest::addColumn<Language>("language");
    for (const LanguageRow &row : languageTable())
        QTest::addRow("%s, desk", qPrintable(QString::fromUtf16(row.code))) << row.language;
}

void TestLanguages::everyTextOfTheDeskFitsItsControl()
{
    QFETCH(Language, language);
    show(language);
    TForm1 form;
    QStringList found;
    visitDesk(form, [&](QWidget *window, const QString &part) {
        for (const QString &overflow : deskOverflows(window))
            found << part + QStringLiteral(" ") + overflow;
        keepPicture(window, part == u"desk" ? QString() : part);
    });
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u"; ")));
}

// A parents' page in each language, read back from the PDF: what the child
// can do in plain words, the page's headings, and no French left.
void TestLanguages::theParentsPageSaysWhatTheChildCanDoInTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("can");        // the level passed
    QTest::addColumn<QString>("practising"); // the level played now
    QTest::addRow("en") << Language::English << QStringLiteral("Zoé's progress")
                        << QStringLiteral("Can read numbers up to 5 on the abacus.")
                        << QStringLiteral("Is now learning to build numbers up to 5 on the abacus.");
    QTest::addRow("es") << Language::Spanish << QStringLiteral("Los progresos de Zoé")
                        << QStringLiteral("Sabe leer los números hasta el 5 en el ábaco.")
                        << QStringLiteral("Ahora aprende a formar los números hasta el 5 en el ábaco.");
    QTest::addRow("de") << Language::German << QStringLiteral("Die Fortschritte von Zoé")
                        << QStringLiteral("Kann Zahlen bis 5 am Rechenrahmen lesen.")
                        << QStringLiteral("Übt gerade: Zahlen bis 5 am Rechenrahmen legen.");
    QTest::addRow("it") << Language::Italian << QStringLiteral("I progressi di Zoé")
                        << QStringLiteral("Sa leggere i numeri fino a 5 sull'abaco.")
                        << QStringLiteral("Ora si esercita a comporre i numeri fino a 5 sull'abaco.");
}

void TestLanguages::theParentsPageSaysWhatTheChildCanDoInTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, title);
    QFETCH(QString, can);
    QFETCH(QString, practising);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is missing: the page cannot be read back");
    show(language);
    makeDeskClass();
    TForm1 form;
    std::unique_ptr<QDialog> window = openDesk(form);
    QVERIFY(window);
    QVERIFY(selectChild(window.get(), QStringLiteral("Zoé")));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("zoé.pdf"));
    auto *button = window->findChild<QPushButton *>(QStringLiteral("parentPageButton"));
    QVERIFY(button);
    QVERIFY(onModal<QFileDialog>(window.get(), [button] { button->click(); }, [&](QFileDialog *dialog) {
        // The name typed in, and "Save".
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        static_cast<QDialog *>(dialog)->accept();
    }));
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QString &page = pages.constFirst();
    for (const QString &words : {title, can, practising})
        QVERIFY2(page.contains(words), qPrintable(words + QStringLiteral(" is not in: ") + page));
    for (const char16_t *french : {u"boulier", u"Sait ", u"S'exerce", u"Classe :", u"Période", u"Imprimé", u"progrès"})
        QVERIFY2(!page.contains(QStringView(french)), qPrintable(page));
}

// The boxes: the About box and the end of a round speak the language.
void TestLanguages::theAboutBoxAndTheEndOfARoundAreTranslated_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("about");
    QTest::addRow("en") << Language::English << QStringLiteral("Time's up!") << QStringLiteral("Contact:");
    QTest::addRow("es") << Language::Spanish << QStringLiteral("Se acabó por esta vez.") << QStringLiteral("Contacto:");
    QTest::addRow("de") << Language::German << QStringLiteral("Die Zeit ist um!") << QStringLiteral("Kontakt:");
    QTest::addRow("it") << Language::Italian << QStringLiteral("Per questa volta è finita.") << QStringLiteral("Contatto:");
}

void TestLanguages::theAboutBoxAndTheEndOfARoundAreTranslated()
{
    QFETCH(Language, language);
    QFETCH(QString, end);
    QFETCH(QString, about);
    show(language);
    TForm1 form;
    reach(form, Screen::RoundOver);
    form.MenuItem2Click();
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(dialogs.messages[0], end);
    QVERIFY2(dialogs.messages[1].contains(about), qPrintable(dialogs.messages[1]));
    QVERIFY(!dialogs.messages[1].contains(u"Au clavier"));
}

// A round played in German writes the same French lines as in French: a
// class may mix computers in several languages.
void TestLanguages::thePlayerFileStaysInFrench()
{
    show(Language::German);
    TForm1 form;
    roundsteps::choose(form, QStringLiteral("Zoé"));
    roundsteps::endRound(form, 3);
    const QStringList lines = QString::fromUtf8(playerfiles::readBytes(playerFilePath(QStringLiteral("Zoé"))))
                                  .split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{levelHeading, QStringLiteral("1"), resultsHeading, roundsteps::todaysLine(1, 3)}));
    QVERIFY(lines.last().contains(u" -> Niveau 1. Nombres "));
    show(Language::French);
}

// The number words the voice says are the language's, 0 to 10.
void TestLanguages::theVoiceSaysTheNumberWordsOfTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("three");
    QTest::addColumn<QString>("seven");
    QTest::addColumn<QString>("ten");
    QTest::addRow("fr") << Language::French << QStringLiteral("trois") << QStringLiteral("sept") << QStringLiteral("dix");
    QTest::addRow("en") << Language::English << QStringLiteral("three") << QStringLiteral("seven") << QStringLiteral("ten");
    QTest::addRow("es") << Language::Spanish << QStringLiteral("tres") << QStringLiteral("siete") << QStringLiteral("diez");
    QTest::addRow("de") << Language::German << QStringLiteral("drei") << QStringLiteral("sieben") << QStringLiteral("zehn");
    QTest::addRow("it") << Language::Italian << QStringLiteral("tre") << QStringLiteral("sette") << QStringLiteral("dieci");
}

void TestLanguages::theVoiceSaysTheNumberWordsOfTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, three);
    QFETCH(QString, seven);
    QFETCH(QString, ten);
    show(language);
    QCOMPARE(speech::numberWord(3), three);
    QCOMPARE(speech::numberWord(7), seven);
    QCOMPARE(speech::numberWord(10), ten);
    // The instruction said is the translated one, followed by the word.
    const QStringList phrases = speech::instructionPhrases(instructionOf(Activity::Representer), QStringLiteral("7"));
    QCOMPARE(phrases.size(), 2);
    QCOMPARE(phrases.last(), seven);
    QCOMPARE(phrases.first() == QStringLiteral("Place les boules pour représenter le nombre proposé."),
             language == Language::French);
    QVERIFY(speech::preparedTexts().contains(ten));
    show(Language::French);
}

// The module's speaker is made with the eSpeak NG voice of the language
// asked for (the program asks for the language shown).
void TestLanguages::theModuleSpeakerAsksForTheLanguagesVoice()
{
    QLibrary recording(QStringLiteral(CALIMBRA_RECORDING_MODULE));
    auto *log = reinterpret_cast<SpeakerLog *(*)()>(recording.resolve("calimbra_test_speaker_log"));
    QVERIFY2(log, qPrintable(recording.errorString()));
    for (const LanguageRow &row : languageTable()) {
        voice::ModuleSpeaker module(QStringLiteral(CALIMBRA_RECORDING_MODULE), row.voice);
        QSignalSpy done(&module, &voice::ModuleSpeaker::loadingDone);
        module.load();
        QVERIFY(done.wait(10000));
        QVERIFY(module.loaded());
        QCOMPARE(log()->voices.last(), QString::fromLatin1(row.voice));
    }
    QCOMPARE(log()->voices.mid(log()->voices.size() - 5),
             (QStringList{QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("de"),
                          QStringLiteral("it")}));
}

// A language whose translation file is missing or unreadable is not shown
// half: the window, the voice's words and the language's conventions are
// French, and the failure is told to the caller.
void TestLanguages::aLanguageWithoutItsTranslationIsShownInFrench()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    setTranslationsFolder(empty.path());
    show(Language::French);
    QVERIFY(!installLanguage(qApp, Language::German));
    QCOMPARE(shownLanguage(), Language::French);
    QCOMPARE(speech::numberWord(7), QStringLiteral("sept"));
    TForm1 form;
    QCOMPARE(ui(form).BitBtn1->text(), QStringLiteral("Jouer"));
    QVERIFY(form.languageMenu()->entry(Language::French)->isChecked());
    // A damaged file is refused the same way.
    playerfiles::writeBytes(empty.filePath(QStringLiteral("calimbra_de.qm")), "not a translation");
    QVERIFY(!installLanguage(qApp, Language::German));
    QCOMPARE(shownLanguage(), Language::French);
    setTranslationsFolder(QStringLiteral(CALIMBRA_TRANSLATIONS_DIR));
}

// The remembered choice first, then the system's preferred languages, then
// French; a value that names no language Calimbra speaks is passed over.
void TestLanguages::theLanguageComesFromTheSettingsThenTheSystem_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<Language>("chosen");
    QTest::addRow("nothing, French system") << QString() << QStringList{QStringLiteral("fr-FR")} << Language::French;
    QTest::addRow("nothing, German system") << QString() << QStringList{QStringLiteral("de-AT")} << Language::German;
    QTest::addRow("nothing, C locale") << QString() << QStringList{QStringLiteral("C")} << Language::French;
    QTest::addRow("nothing, Dutch then Italian")
        << QString() << QStringList{QStringLiteral("nl-NL"), QStringLiteral("it-IT")} << Language::Italian;
    QTest::addRow("nothing, Dutch only") << QString() << QStringList{QStringLiteral("nl-NL")} << Language::French;
    QTest::addRow("Spanish chosen, German system")
        << QStringLiteral("es") << QStringList{QStringLiteral("de-DE")} << Language::Spanish;
    QTest::addRow("French chosen, English system")
        << QStringLiteral("fr") << QStringList{QStringLiteral("en-GB")} << Language::French;
    QTest::addRow("unknown value, English system")
        << QStringLiteral("klingon") << QStringList{QStringLiteral("en-US")} << Language::English;
}

void TestLanguages::theLanguageComesFromTheSettingsThenTheSystem()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, system);
    QFETCH(Language, chosen);
    QSettings settings;
    settings.clear();
    if (!stored.isEmpty())
        settings.setValue(LanguageMenu::settingsKey(), stored);
    QCOMPARE(chosenLanguage(settings, system), chosen);
    settings.clear();
}

// "Langue" in "Fichier": the languages in their own names, the one shown
// checked; a choice is written in the settings, said in the language chosen
// to be shown from the next start, and the window stays in its language.
void TestLanguages::theLanguageMenuRemembersTheChoiceForTheNextStart()
{
    show(Language::French);
    QSettings().clear();
    TForm1 form;
    LanguageMenu *menu = form.languageMenu();
    menu->rememberIn(new QSettings);
    QCOMPARE(menu->menu()->title(), QStringLiteral("Langue"));
    QVERIFY(ui(form).MenuItem3->actions().contains(menu->menu()->menuAction()));
    QStringList names;
    for (const QAction *entry : menu->menu()->actions())
        names << entry->text();
    QCOMPARE(names, (QStringList{QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español"),
                                 QStringLiteral("Deutsch"), QStringLiteral("Italiano")}));
    QVERIFY(menu->entry(Language::French)->isChecked());

    menu->entry(Language::German)->trigger();
    QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Calimbra ist ab dem nächsten Start auf Deutsch.")});
    QCOMPARE(QSettings().value(LanguageMenu::settingsKey()).toString(), QStringLiteral("de"));
    QCOMPARE(chosenLanguage(QSettings(), {QStringLiteral("fr-FR")}), Language::German);
    // Until then the window stays French, and its entry checked.
    QVERIFY(menu->entry(Language::French)->isChecked());
    QCOMPARE(shownLanguage(), Language::French);
    QCOMPARE(ui(form).BitBtn1->text(), QStringLiteral("Jouer"));

    // Back to the language shown: remembered, nothing to announce.
    dialogs.clear();
    menu->entry(Language::French)->trigger();
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(QSettings().value(LanguageMenu::settingsKey()).toString(), QStringLiteral("fr"));
    QSettings().clear();
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
