// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/activity.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QAction;
class QSettings;
class QWidget;
namespace calimbra::voice {
class Speaker;
}

namespace calimbra {

class Game;

// What the voice decorates: the checkable "Son" entry of the menu (checked on
// start), and the instruction above the abacus, which a click says again.
struct VoiceWidgets
{
    QAction *sound = nullptr;
    QWidget *instruction = nullptr;
};

// The window's voice: what the child hears, and when, learnt from the game's
// signals. Everything goes to one Speaker, which stops what it was saying
// first; nothing is said while the "Son" entry is unchecked, or while there
// is no speaker. It says:
// - the instruction, followed by the number to build when one is shown, at
//   the first exercise of a round, at each exercise of the learning mode (the
//   child chose an activity), and when the child clicks the instruction;
// - the number to build of each later exercise of a round;
// - the number found, in words, when an answer is judged right;
// - the end-of-round panel's verdict.
class Voice : public QObject
{
    Q_OBJECT
public:
    Voice(const Game &game, const VoiceWidgets &widgets, QObject *parent);
    ~Voice() override;

    // The speaker from now on (none: silence). The texts said often are
    // handed to it to prepare.
    void setSpeaker(std::unique_ptr<voice::Speaker> speaker);
    voice::Speaker *speaker() const { return m_speaker.get(); }

    // The "Son" choice is read from settings (on when missing or unreadable)
    // and written there at each change; the voice owns settings.
    void rememberIn(QSettings *settings);
    bool isOn() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void say(const QStringList &phrases);
    void sayInstruction();
    void exerciseShown(Activity activity, int nombre);
    void switched(bool on);

    const Game &m_game;
    VoiceWidgets m_widgets;
    QSettings *m_settings = nullptr;
    std::unique_ptr<voice::Speaker> m_speaker;
    bool m_roundStarting = false;   // the next exercise is the round's first
};

} // namespace calimbra
