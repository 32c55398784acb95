// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/voice.h"

#include "core/common/colours.h"
#include "window/widgets/colour.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"
#include "core/voice/speaker.h"
#include "core/voice/speech.h"

#include <QAction>
#include <QMouseEvent>
#include <QSettings>

namespace calimbra {

namespace {
const QString soundKey = QStringLiteral("voice/sound");
}

Voice::Voice(TForm1 *form, QAction *soundEntry) : QObject(form), m_form(form), m_entry(soundEntry)
{
    connect(m_entry, &QAction::toggled, this, &Voice::switched);
    // The frame turns green exactly when an answer is judged right: typed,
    // or the balls placed and the thumb clicked.
    connect(m_form->Shape1, &TShape::brushColorChanged, this, [this](const QColor &colour) {
        if (colour == toColour(verdict::right))
            rightAnswer();
    });
    // A click on the instruction says it again; the hand over it shows that
    // it can (set when the mouse first comes: a cursor of the theme costs
    // start-up time).
    m_form->Label1->installEventFilter(this);
}

Voice::~Voice() = default;

void Voice::setSpeaker(std::unique_ptr<voice::Speaker> speaker)
{
    m_speaker = std::move(speaker);
    if (m_speaker)
        m_speaker->prepare(speech::preparedTexts());
}

void Voice::rememberIn(QSettings *settings)
{
    settings->setParent(this);
    m_entry->setChecked(settings->value(soundKey).toString() != u"false");
    m_settings = settings;
}

bool Voice::isOn() const
{
    return m_entry->isChecked();
}

void Voice::switched(bool on)
{
    if (m_settings)
        m_settings->setValue(soundKey, on);
    if (!on && m_speaker)
        m_speaker->stop();
}

void Voice::say(const QStringList &phrases)
{
    if (isOn() && m_speaker && !phrases.isEmpty())
        m_speaker->say(phrases);
}

void Voice::instructionGiven()
{
    const QString number = m_form->LabelAffichage1->isHidden() ? QString() : m_form->LabelAffichage1->caption();
    say(speech::instructionPhrases(m_form->Label1->caption(), number));
}

void Voice::exerciseShown()
{
    if (!m_form->LabelAffichage1->isHidden())
        say(speech::instructionPhrases({}, m_form->LabelAffichage1->caption()));
}

void Voice::roundEnded()
{
    say({speech::spokenText(m_form->Label4->caption())});
}

void Voice::rightAnswer()
{
    const QString word = speech::numberWord(m_form->game().nombre);
    if (!word.isEmpty())
        say({word});
}

bool Voice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form->Label1 && event->type() == QEvent::Enter && !m_form->Label1->testAttribute(Qt::WA_SetCursor))
        m_form->Label1->setCursor(Qt::PointingHandCursor);
    if (watched == m_form->Label1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        instructionGiven();
    return QObject::eventFilter(watched, event);
}

} // namespace calimbra
