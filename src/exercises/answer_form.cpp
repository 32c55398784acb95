// Answer entry, judging and points. The verdict is the fill colour of Shape1:
// every change of the typed answer and every click of the thumb judges at
// once; validation scores exactly when the verdict is green, at most once per
// exercise, and never in the learning mode.

#include "exercises/answer.h"
#include "game/state.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/timage.h"
#include "ui/tform1.h"

#include <QLineEdit>
#include <QTimer>

using namespace calimbra;

namespace {
QColor colour(quint32 rgb)
{
    return QColor::fromRgb(QRgb(rgb | 0xFF000000u));
}

void setFieldColour(QLineEdit *field, quint32 rgb)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, colour(rgb));
    field->setPalette(p);
}
} // namespace

// Every change of the text is judged, whether typed (through the key filter
// below) or pasted (whole, and only when it is all digits: the field's
// validator refuses anything else). Emptying the field keeps the verdict.
void TForm1::Edit1Change()
{
    if (const std::optional<quint32> v = typedVerdict(Edit1->text(), nombre))
        Shape1->setBrushColor(colour(*v));
}

// Digits, backspace and Enter pass; Enter validates a non-empty answer
// outside the learning mode.
void TForm1::Edit1KeyPress(QChar &key)
{
    if (!keyPasses(key))
        key = QChar();
    if (key == u'\r' && !Edit1->text().isEmpty() && modeApprentissage == 0)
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
    const int n = compterPoints();
    Shape1->setBrushColor(colour(placementVerdict(n, nombre)));
    verifier();
}

// The active balls shown on the abacus: a hidden piece never counts, whatever
// its mark (balls 1..5 on kind 3); the five-ball piece counts 5.
int TForm1::compterPoints()
{
    int count = 0;
    for (int i = 1; i <= 10; ++i)
        if (ball(i)->hint() == u"1" && !ball(i)->isHidden())
            ++count;
    if (Quinte1->hint() == u"5" && !Quinte1->isHidden())
        count += 5;
    return count;
}

// A green verdict scores one point and starts the pause of 5 x 100 ms after
// which the next exercise comes; until then reponseValidee blocks any other
// score. Any other verdict marks the field red, and it stays red (also into
// the next exercises) until an answer is scored or the round is set up again.
void TForm1::verifier()
{
    if (reponseValidee != 0 || modeApprentissage != 0)
        return;
    if (isReadingActivity(activite) && Edit1->text().isEmpty()) {
        dialogs::message(QStringLiteral("Tu n'as rien écrit"));
        return;
    }
    if (Shape1->brushColor() == colour(verdict::right)) {
        ++points;
        lescore(points);
        setFieldColour(Edit1, answerField::normal);
        compteurAttente = 0;
        Timer3->setInterval(100);
        reponseValidee = 1;
        Timer3->start();
    } else {
        setFieldColour(Edit1, answerField::refused);
        reponseValidee = 0;
    }
}
