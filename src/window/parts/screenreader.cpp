// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/screenreader.h"

#include "core/abacus/geometry.h"
#include "core/common/colours.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

using namespace calimbra;

namespace {

const char announcerName[] = "Annonces";
// The gauge's time left, 0..100, as the screen reader last set it.
const char timeLeftProperty[] = "calimbraTimeLeft";

void send(QAccessibleEvent &&event)
{
    QAccessible::updateAccessibility(&event);
}

// A picture that a screen reader may press as a click: a button.
class PressableAccessible : public QAccessibleWidget
{
public:
    explicit PressableAccessible(TImage *picture) : QAccessibleWidget(picture, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            Q_EMIT static_cast<TImage *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A ball or the five-ball piece: a toggle button, pressed while the piece is
// active (its hint is not "0").
class PieceAccessible : public PressableAccessible
{
public:
    using PressableAccessible::PressableAccessible;

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<TImage *>(widget())->hint() != u"0";
        return s;
    }
};


// The gauge: a progress bar of the time left, 100 at the start of a round
// and 0 at its end.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit GaugeAccessible(QWidget *gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return widget()->property(timeLeftProperty).toInt(); }
    void setCurrentValue(const QVariant &) override {}   // time is not set from outside
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// The announcer: a notification whose name is the sentence to say.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

QString pointsText(int points)
{
    return points == 1 ? QStringLiteral("1 point") : QStringLiteral("%1 points").arg(points);
}

QString ballsText(int balls)
{
    if (balls == 0)
        return QStringLiteral("Aucune boule.");
    return balls == 1 ? QStringLiteral("1 boule.") : QStringLiteral("%1 boules.").arg(balls);
}

} // namespace

QAccessibleInterface *ScreenReader::accessibleFactory(const QString &className, QObject *object)
{
    if (className == u"QWidget" && object->objectName() == QLatin1String(announcerName))
        return new AnnouncerAccessible(static_cast<QWidget *>(object));
    if (className != u"TImage")
        return nullptr;
    auto *image = static_cast<TImage *>(object);
    if (image->objectName() == u"gauge")
        return new GaugeAccessible(image);
    if (image->objectName() == u"Image11")
        return new PressableAccessible(image);   // the thumb
    if (image->tag() >= 1 && image->tag() <= abacus::quinteTag)
        return new PieceAccessible(image);
    return nullptr;
}

ScreenReader::ScreenReader(TForm1 &form, QObject *owner)
    : QObject(owner), m_form(form), m_verdict(form.game().frame)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&ScreenReader::accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    // Pictures asked about before the factory was there (a screen reader
    // already listening while the design was built) get their own kind now.
    QList<QObject *> pictures{form.gauge, form.Image11, form.Quinte1};
    for (int i = 1; i <= abacus::ballCount; ++i)
        pictures << form.ball(i);
    for (QObject *picture : pictures)
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(picture);
            iface && iface->role() == QAccessible::Client)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));

    // A widget of no size under every other control of the game area.
    m_announcer = new QWidget(form.client);
    m_announcer->setObjectName(QLatin1String(announcerName));
    m_announcer->setGeometry(0, 0, 1, 1);
    m_announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_announcer->setFocusPolicy(Qt::NoFocus);
    m_announcer->lower();
    m_announcer->show();

    auto *settle = new QTimer(this);
    settle->setSingleShot(true);
    settle->setInterval(0);
    connect(settle, &QTimer::timeout, this, &ScreenReader::tell);
    m_settle = settle;

    form.gauge->setProperty(timeLeftProperty, 100);
    form.gauge->setAccessibleName(QStringLiteral("Temps restant, ") + pointsText(0));
    connect(&form, &TForm1::gaugeDrawn, this, [this](int points, int ticks) {
        TImage *gauge = m_form.gauge;
        const QString name = QStringLiteral("Temps restant, ") + pointsText(points);
        if (gauge->accessibleName() != name)
            gauge->setAccessibleName(name);
        const int left = 100 - ticks;
        if (gauge->property(timeLeftProperty).toInt() != left) {
            gauge->setProperty(timeLeftProperty, left);
            send(QAccessibleValueChangeEvent(gauge, left));
        }
        changed();
    });

    connect(form.Shape1, &TShape::brushColorChanged, this, &ScreenReader::changed);
    connect(form.LabelAffichage1, &TLabel::captionChanged, this, [this](const QString &caption) {
        m_form.LabelAffichage1->setAccessibleName(QStringLiteral("Nombre à représenter : ") + caption);
        changed();
    });
    // The instruction is the game area's description, one line.
    const auto describe = [this](const QString &caption) {
        QString text = caption;
        text.remove(QLatin1Char('\r'));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        m_form.Shape1->setAccessibleDescription(text);
    };
    describe(form.Label1->caption());
    connect(form.Label1, &TLabel::captionChanged, this, describe);
    connect(form.Label4, &TLabel::captionChanged, this, &ScreenReader::changed);

    for (int i = 1; i <= abacus::ballCount; ++i)
        form.ball(i)->installEventFilter(this);
    form.Quinte1->installEventFilter(this);
    form.Fini->installEventFilter(this);
}

bool ScreenReader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTipChange) {
        // A piece's hint is its state: active or not.
        QAccessible::State pressed;
        pressed.checked = true;
        send(QAccessibleStateChangeEvent(watched, pressed));
        changed();
    } else if (watched == m_form.Fini && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        changed();
    }
    return false;
}

void ScreenReader::changed()
{
    static_cast<QTimer *>(m_settle)->start();
}

// One sentence of what changed since the last one: the verdict, a point, a
// new number to build or the balls placed for it, the end of the round.
void ScreenReader::tell()
{
    const Game &game = m_form.game();
    QStringList said;

    if (game.frame != m_verdict) {
        m_verdict = game.frame;
        if (m_verdict == verdict::right)
            said << QStringLiteral("C'est juste !");
        else if (m_verdict == verdict::wrong)
            said << QStringLiteral("Ce n'est pas juste.");
        if (!said.isEmpty())
            send(QAccessibleEvent(m_form.Shape1, QAccessible::Alert));
    }
    if (game.points != m_points) {
        if (game.points > m_points)
            said << pointsText(game.points) + QLatin1Char('.');
        m_points = game.points;
    }
    const QString number = m_form.LabelAffichage1->isHidden() ? QString() : m_form.LabelAffichage1->caption();
    const int balls = game.abacus.activeCount();
    if (number != m_number) {
        m_number = number;
        if (!number.isEmpty())
            said << QStringLiteral("Nombre à représenter : ") + number + QLatin1Char('.');
    } else if (balls != m_balls && game.boulesMobiles) {
        said << ballsText(balls);
    }
    m_balls = balls;
    const bool finished = !m_form.Fini->isHidden();
    if (finished && !m_finished)
        said << QStringLiteral("Fin de la partie.") << m_form.Label4->caption();
    m_finished = finished;

    if (said.isEmpty())
        return;
    m_announcer->setAccessibleName(said.join(QLatin1Char(' ')));
    send(QAccessibleEvent(m_announcer, QAccessible::ObjectShow));
}
