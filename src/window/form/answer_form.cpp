// SPDX-License-Identifier: GPL-3.0-or-later
// Answer entry, judging and points. Every change of the typed answer and
// every click of the thumb is judged by the game at once and shown as the
// colour of the frame Shape1; validation scores exactly when the verdict is
// right, at most once per exercise, and never in the learning mode.

#include "core/exercises/answer.h"
#include "window/form/tform1.h"
#include "window/widgets/colour.h"
#include "window/widgets/controls.h"
#include "window/widgets/dialogs.h"
#include "window/widgets/timage.h"

#include <QLineEdit>
#include <QTimer>

using namespace calimbra;

namespace {
void setFieldColour(QLineEdit *field, quint32 rgb)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, toColour(rgb));
    field->setPalette(p);
}
} // namespace

void TForm1::showVerdict()
{
    Shape1->setBrushColor(toColour(m_game.frame()));
}

// Every change of the text is judged, whether typed (through the key filter
// below) or pasted (whole, and only when it is all digits: the field's
// validator refuses anything else). Emptying the field keeps the verdict.
void TForm1::Edit1Change()
{
    m_game.judgeTyped(Edit1->text());
}

// Digits, backspace and Enter pass; Enter validates a non-empty answer
// outside the learning mode.
void TForm1::Edit1KeyPress(QChar &key)
{
    if (!keyPasses(key))
        key = QChar();
    if (key == u'\r' && !Edit1->text().isEmpty() && m_game.modeApprentissage() == 0)
        verifier();
}

// "Vérifier"
void TForm1::BitBtn5Click()
{
    verifier();
}

// The thumb: the placement is judged and validated at once.
void TForm1::Image11Click()
{
    m_game.judgePlacement();
    verifier();
}

int TForm1::compterPoints()
{
    return m_game.abacus().activeCount();
}

// A right answer scores one point and starts the pause of 5 x 100 ms after
// which the next exercise comes; until then no other answer scores. Any other
// verdict marks the field red, and it stays red (also into the next
// exercises) until an answer is scored or the round is set up again.
void TForm1::verifier()
{
    switch (m_game.validate(Edit1->text().isEmpty())) {
    case Game::Validation::Ignored:
        return;
    case Game::Validation::NothingTyped:
        dialogs::message(QStringLiteral("Tu n'as rien écrit"));
        return;
    case Game::Validation::Scored:
        lescore(m_game.points());
        setFieldColour(Edit1, answerField::normal);
        Timer3->setInterval(100);
        Timer3->start();
        return;
    case Game::Validation::Refused:
        setFieldColour(Edit1, answerField::refused);
        return;
    }
}
