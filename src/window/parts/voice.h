// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QAction;
class QSettings;
class TForm1;
namespace calimbra::voice {
class Speaker;
}

namespace calimbra {

// The window's voice: what the child hears, and when. The window's handlers
// call the moments below; the right answer (the frame turning green) and a
// click on the instruction are heard without any call. Everything goes to
// one Speaker, which stops what it was saying first; nothing is said while
// the "Son" entry is unchecked, or while there is no speaker.
class Voice : public QObject
{
    Q_OBJECT
public:
    // soundEntry: the checkable "Son" entry of the menu, checked on start.
    Voice(TForm1 *form, QAction *soundEntry);
    ~Voice() override;

    // The speaker from now on (none: silence). The texts said often are
    // handed to it to prepare.
    void setSpeaker(std::unique_ptr<voice::Speaker> speaker);
    voice::Speaker *speaker() const { return m_speaker.get(); }

    // The "Son" choice is read from settings (on when missing or unreadable)
    // and written there at each change; the voice owns settings.
    void rememberIn(QSettings *settings);
    bool isOn() const;

    // ---- the moments ----
    // The instruction (Label1), followed by the number to build when it is
    // shown (LabelAffichage1): a round starts, a learning activity is chosen,
    // the child clicks the instruction.
    void instructionGiven();
    // A new exercise of a round: the number to build, when one is shown.
    void exerciseShown();
    // The end-of-round panel: its verdict (Label4).
    void roundEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void say(const QStringList &phrases);
    void rightAnswer();
    void switched(bool on);

    TForm1 *m_form;
    QAction *m_entry;
    QSettings *m_settings = nullptr;
    std::unique_ptr<voice::Speaker> m_speaker;
};

} // namespace calimbra
