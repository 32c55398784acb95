// SPDX-License-Identifier: GPL-3.0-or-later
// What the child hears through the window, at each moment, with a speaker
// that records what it is asked to say; and the "Son" entry that silences it.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "common/playerfiles.h"
#include "core/game/levels.h"
#include "core/players/paths.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"
#include "window/parts/voice.h"
#include "common/recordingspeaker.h"
#include "core/voice/speech.h"
#include "window/parts/voicemodule.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include "window/parts/screenreaderstatus.h"

#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLibrary>
#include <QtTest>

using namespace calimbra;

namespace {

const QString reading = speech::spokenText(instructionOf(Activity::Lire));
const QString representing = speech::spokenText(instructionOf(Activity::Representer));

SpeakerLog *listen(TForm1 &form)
{
    auto *log = new SpeakerLog;
    form.voice()->setSpeaker(std::make_unique<RecordingSpeaker>(log));
    log->said.clear();
    return log;
}

void startRound(TForm1 &form, const QString &name, int level)
{
    form.inscrit(name, QString::number(level), nativeDataFolder());
    ui(form).ComboBox1->setEditText(name);
    form.chargeinfos();
    form.BitBtn1Click();
    form.commenceClick();
}

void clickInstruction(TForm1 &form)
{
    QTest::mouseClick(ui(form).Label1, Qt::LeftButton);
}

} // namespace

class TestVoice : public QObject
{
    Q_OBJECT

private:
    DialogRecorder dialogs;
    std::unique_ptr<SpeakerLog> log;

private slots:
    // Each test registers its players afresh: a registration never replaces
    // a player already in the folder.
    void init() { playerfiles::freshDataFolder(); }

    void cleanup() { log.reset(); }

    // The speaker gets the instructions and the numbers to prepare at once.
    void theSpeakerPreparesWhatIsSaidOften()
    {
        TForm1 form;
        auto *l = new SpeakerLog;
        log.reset(l);
        form.voice()->setSpeaker(std::make_unique<RecordingSpeaker>(l));
        QCOMPARE(l->prepared, speech::preparedTexts());
        QVERIFY(l->said.isEmpty());
    }

    // "Commencer": the instruction, and in "representer" the number to
    // build after it; each next exercise of "representer" says its number,
    // those of "lire" nothing; a click on the instruction says it again.
    void aRoundSaysItsInstructionAndItsNumbers()
    {
        TForm1 form;
        log.reset(listen(form));
        startRound(form, QStringLiteral("Léa"), 1);   // "lire"
        QCOMPARE(log->said, (QList<QStringList>{{reading}}));
        ui(form).Edit1->setText(QString::number(form.game().nombre()));
        log->said.clear();
        form.BitBtn5Click();
        for (int i = 0; i < 5; ++i)
            form.Timer3Timer();
        QVERIFY(log->said.isEmpty());   // the next "lire" exercise is silent
        clickInstruction(form);
        QCOMPARE(log->said, (QList<QStringList>{{reading}}));

        form.MenuItem6Click();
        log->said.clear();
        startRound(form, QStringLiteral("Tom"), 2);   // "representer"
        QCOMPARE(form.game().activite(), Activity::Representer);
        const QString first = speech::numberWord(form.game().nombre());
        QCOMPARE(log->said, (QList<QStringList>{{representing, first}}));
        form.afficherNombreStandard(form.game().nombre());
        form.Image11Click();
        log->said.clear();
        for (int i = 0; i < 5; ++i)
            form.Timer3Timer();
        QCOMPARE(log->said, (QList<QStringList>{{speech::numberWord(form.game().nombre())}}));
        log->said.clear();
        clickInstruction(form);
        QCOMPARE(log->said, (QList<QStringList>{{representing, speech::numberWord(form.game().nombre())}}));
    }

    // The number judged right is said as the frame turns green, typed or
    // placed; a wrong answer says nothing.
    void aRightAnswerSaysItsNumberAndAWrongOneNothing()
    {
        TForm1 form;
        log.reset(listen(form));
        startRound(form, QStringLiteral("Léa"), 1);
        const int n = form.game().nombre();
        log->said.clear();
        ui(form).Edit1->setText(QString::number(n == 1 ? 2 : 1));   // wrong
        QVERIFY(log->said.isEmpty());
        ui(form).Edit1->setText(QString::number(n));
        QCOMPARE(log->said, (QList<QStringList>{{speech::numberWord(n)}}));
        form.BitBtn5Click();   // validating it says nothing more
        QCOMPARE(log->said.size(), 1);

        form.MenuItem6Click();
        startRound(form, QStringLiteral("Tom"), 2);
        const int m = form.game().nombre();
        log->said.clear();
        form.afficherNombreStandard(m == 1 ? 2 : 1);
        form.Image11Click();   // wrong placement
        QVERIFY(log->said.isEmpty());
        form.afficherNombreStandard(m);
        form.Image11Click();
        QCOMPARE(log->said, (QList<QStringList>{{speech::numberWord(m)}}));
    }

    // The learning panel's activity buttons say their instruction, the
    // number to build included.
    void learningActivitiesSayTheirInstruction()
    {
        TForm1 form;
        log.reset(listen(form));
        form.Button11Click();
        QVERIFY(log->said.isEmpty());   // entering the mode asks nothing yet
        form.Button7Click();
        form.Button9Click();
        form.Button8Click();
        const QString number = speech::numberWord(form.game().nombre());
        QCOMPARE(log->said, (QList<QStringList>{{reading}, {reading}, {representing, number}}));
    }

    // The end-of-round panel says its verdict, once the round's message is
    // closed.
    void theEndOfARoundSaysItsVerdict()
    {
        TForm1 form;
        log.reset(listen(form));
        startRound(form, QStringLiteral("Léa"), 3);
        log->said.clear();
        for (int i = 0; i < ticksPerRound; ++i)
            form.Timer2Timer();
        QVERIFY(!ui(form).Fini->isHidden());
        QCOMPARE(log->said,
                 (QList<QStringList>{{QStringLiteral("Pas assez de points. Tu restes au niveau 3.")}}));
    }

    // "Son" is an entry of "Fichier" above "Quitter", checked at first.
    // Unchecked, it stops the voice and nothing is said any more; the choice
    // is written to the settings and read back by the next window.
    void theSoundEntrySilencesAndIsRemembered()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("calimbra.conf"));
        {
            TForm1 form;
            log.reset(listen(form));
            const QList<QAction *> entries = ui(form).MenuItem3->actions();
            const qsizetype son = entries.indexOf(ui(form).MenuItem16);
            QCOMPARE(ui(form).MenuItem16->text(), QStringLiteral("Son"));
            QVERIFY(son >= 0 && son < entries.indexOf(ui(form).MenuItem4));
            QVERIFY(ui(form).MenuItem16->isCheckable());
            form.voice()->rememberIn(new QSettings(file, QSettings::IniFormat));
            QVERIFY(ui(form).MenuItem16->isChecked());   // on by default

            ui(form).MenuItem16->trigger();
            QVERIFY(!form.voice()->isOn());
            QCOMPARE(log->stops, 1);
            startRound(form, QStringLiteral("Léa"), 1);
            ui(form).Edit1->setText(QString::number(form.game().nombre()));
            clickInstruction(form);
            form.Button11Click();
            form.Button8Click();
            QVERIFY(log->said.isEmpty());
        }
        {
            TForm1 form;
            form.voice()->rememberIn(new QSettings(file, QSettings::IniFormat));
            QVERIFY(!ui(form).MenuItem16->isChecked());
            ui(form).MenuItem16->trigger();
        }
        TForm1 form;
        form.voice()->rememberIn(new QSettings(file, QSettings::IniFormat));
        QVERIFY(ui(form).MenuItem16->isChecked());
    }

    // While a screen reader runs, the program's own voice is quiet unless
    // "Son" is chosen then; that choice is remembered apart from the one
    // without a screen reader, and the screen reader stopping brings that
    // one back.
    void aScreenReaderQuietsTheVoiceUnlessChosen()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("calimbra.conf"));
        {
            TForm1 form;
            log.reset(listen(form));
            form.voice()->rememberIn(new QSettings(file, QSettings::IniFormat));
            form.screenReaderStatus()->setRunning(true);
            QVERIFY(!ui(form).MenuItem16->isChecked());
            startRound(form, QStringLiteral("Léa"), 1);
            QVERIFY(log->said.isEmpty());

            ui(form).MenuItem16->trigger();
            QVERIFY(form.voice()->isOn());
            clickInstruction(form);
            QCOMPARE(log->said, QList<QStringList>{{reading}});

            form.screenReaderStatus()->setRunning(false);
            QVERIFY(ui(form).MenuItem16->isChecked());
        }
        TForm1 form;
        form.voice()->rememberIn(new QSettings(file, QSettings::IniFormat));
        form.screenReaderStatus()->setRunning(true);
        QVERIFY(ui(form).MenuItem16->isChecked());
    }

    // The voice module is loaded off the window's thread at the first word:
    // the real one is there, then speaks; a missing one leaves the voice
    // silent for good, and the window goes on.
    void theVoiceModuleIsLoadedAtTheFirstWord_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loaded");
        QTest::addRow("built") << QStringLiteral(CALIMBRA_VOICE_MODULE) << true;
        QTest::addRow("missing") << QStringLiteral("/nonexistent/calimbra-voice.so") << false;
    }
    void theVoiceModuleIsLoadedAtTheFirstWord()
    {
        QFETCH(QString, path);
        QFETCH(bool, loaded);
        dialogs.clear();
        TForm1 form;
        auto speaker = std::make_unique<voice::ModuleSpeaker>(path);
        voice::ModuleSpeaker *module = speaker.get();
        QSignalSpy done(module, &voice::ModuleSpeaker::loadingDone);
        form.voice()->setSpeaker(std::move(speaker));
        QVERIFY(!module->loaded());
        form.Button11Click();
        form.Button8Click();   // says something: the module is wanted now
        QVERIFY(done.wait(20000));
        QCOMPARE(module->loaded(), loaded);
        form.Button7Click();
        QCOMPARE(done.size(), 1);   // never loaded twice
        QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
    }

    // Until the module is loaded, the speaker keeps the texts to prepare and
    // only the last utterance asked for (a stop forgets it): the child never
    // hears a queue of stale phrases once the voice arrives.
    void theModuleSpeakerKeepsOnlyTheLastUtteranceUntilLoaded_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("two utterances") << false;
        QTest::newRow("two utterances, then stop") << true;
    }
    void theModuleSpeakerKeepsOnlyTheLastUtteranceUntilLoaded()
    {
        QFETCH(bool, stopped);
        QLibrary recording(QStringLiteral(CALIMBRA_RECORDING_MODULE));
        const auto logOf = reinterpret_cast<SpeakerLog *(*)()>(recording.resolve("calimbra_test_speaker_log"));
        QVERIFY2(logOf, qPrintable(recording.errorString()));
        SpeakerLog *log = logOf();
        *log = {};

        voice::ModuleSpeaker module(QStringLiteral(CALIMBRA_RECORDING_MODULE));
        QSignalSpy done(&module, &voice::ModuleSpeaker::loadingDone);
        module.prepare({QStringLiteral("un")});
        module.say({QStringLiteral("Place les boules.")});   // the loading starts
        module.prepare({QStringLiteral("deux")});
        module.say({QStringLiteral("Indique le nombre."), QStringLiteral("sept")});
        if (stopped)
            module.stop();
        QVERIFY(done.wait(20000));
        QVERIFY(module.loaded());
        const QList<QStringList> last{{QStringLiteral("Indique le nombre."), QStringLiteral("sept")}};
        QCOMPARE(log->said, stopped ? QList<QStringList>() : last);
        QCOMPARE(log->prepared, (QStringList{QStringLiteral("un"), QStringLiteral("deux")}));
    }

    // Without a speaker the window is silent and works as before.
    void noSpeakerIsSilence()
    {
        TForm1 form;
        startRound(form, QStringLiteral("Léa"), 2);
        form.afficherNombreStandard(form.game().nombre());
        form.Image11Click();
        QCOMPARE(form.game().points(), 1);
        QVERIFY(dialogs.errors.isEmpty());
    }
};

QTEST_MAIN(TestVoice)
#include "tst_voice.moc"
