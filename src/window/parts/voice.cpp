// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/voice.h"

#include "core/common/colours.h"
#include "core/game/game.h"
#include "core/voice/speaker.h"
#include "core/voice/speech.h"

#include <QAction>
#include <QMouseEvent>
#include <QSettings>
#include <QWidget>

namespace calimbra {

namespace {
// The value is stored as a bool and read back as a string. Only "false" turns the sound off, so a
// missing key (an empty string) leaves it on.
const QString soundKey = QStringLiteral("voice/sound");
}

Voice::Voice(const Game &game, const VoiceWidgets &widgets, QObject *parent)
    : QObject(parent), m_game(game), m_widgets(widgets)
{
    connect(m_widgets.sound, &QAction::toggled, this, &Voice::switched);
    // The flag is set on entering Playing and cleared on any other screen. The next exerciseShown
    // uses it up.
    connect(&game, &Game::screenChanged, this, [this](Game::Screen screen) {
        m_roundStarting = screen == Game::Screen::Playing;
    });
    connect(&game, &Game::exerciseShown, this, &Voice::exerciseShown);
    connect(&game, &Game::verdictChanged, this, [this](quint32 verdict) {
        // Only a right verdict speaks. If numberWord gives an empty word for the number, nothing
        // is said.
        if (verdict == verdict::right)
            if (const QString word = speech::numberWord(m_game.nombre()); !word.isEmpty())
                say({word});
    });
    connect(&game, &Game::roundEnded, this, [this](bool, const QString &text) {
        say({speech::spokenText(text)});
    });
    // A click on the instruction says it again; the hand over it shows that
    // it can (set when the mouse first comes: a cursor of the theme costs
    // start-up time).
    m_widgets.instruction->installEventFilter(this);
}

Voice::~Voice()
{
    // The filter is removed here so the instruction stops sending its events to this object once
    // the voice is gone.
    m_widgets.instruction->removeEventFilter(this);
}

void Voice::setSpeaker(std::unique_ptr<voice::Speaker> speaker)
{
    // Any previous speaker is destroyed here. A null speaker means silence, and prepare is
    // skipped.
    m_speaker = std::move(speaker);
    if (m_speaker)
        m_speaker->prepare(speech::preparedTexts());
}

void Voice::rememberIn(QSettings *settings)
{
    settings->setParent(this);
    // setChecked may emit toggled, which calls switched. m_settings is assigned only after it, so
    // the value just read is not written back.
    m_widgets.sound->setChecked(settings->value(soundKey).toString() != u"false");
    m_settings = settings;
}

bool Voice::isOn() const
{
    return m_widgets.sound->isChecked();
}

void Voice::switched(bool on)
{
    if (m_settings)
        m_settings->setValue(soundKey, on);
    // Turning the sound off also cuts short what is being said.
    if (!on && m_speaker)
        m_speaker->stop();
}

void Voice::say(const QStringList &phrases)
{
    // An empty list of phrases never reaches the speaker.
    if (isOn() && m_speaker && !phrases.isEmpty())
        m_speaker->say(phrases);
}

// The instruction shown, and the number to build when it is shown.
void Voice::sayInstruction()
{
    const QString number = m_game.numberShown() ? QString::number(m_game.nombre()) : QString();
    say(speech::instructionPhrases(instructionOf(m_game.instructionActivity()), number));
}

void Voice::exerciseShown(Activity activity, int nombre)
{
    // The whole instruction is said for each learning exercise and for the first exercise of a
    // round. Clearing the flag makes the round's later exercises go to the branch below.
    if (m_game.screen() == Game::Screen::Learning || m_roundStarting) {
        m_roundStarting = false;
        sayInstruction();
    } else if (!activityRow(activity).typed) {
        say(speech::instructionPhrases({}, QString::number(nombre)));
    }
}

bool Voice::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *instruction = m_widgets.instruction;
    // The cursor is set only on the first Enter: setCursor sets WA_SetCursor, so later Enters skip
    // this.
    if (watched == instruction && event->type() == QEvent::Enter && !instruction->testAttribute(Qt::WA_SetCursor))
        instruction->setCursor(Qt::PointingHandCursor);
    if (watched == instruction && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        sayInstruction();
    // The events are never consumed, so the instruction still handles its clicks itself.
    return QObject::eventFilter(watched, event);
}

} // namespace calimbra
