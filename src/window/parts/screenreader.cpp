// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/screenreader.h"

#include "core/abacus/geometry.h"
#include "core/common/colours.h"
#include "core/game/game.h"
#include "core/game/levels.h"
#include "window/widgets/timage.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

namespace calimbra {

namespace {

const char announcerName[] = "Annonces";
// The gauge's time left, 0..100, as the screen reader last set it.
const char timeLeftProperty[] = "calimbraTimeLeft";
// A piece of the abacus is active, as the screen reader last set it.
const char activeProperty[] = "calimbraActive";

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
// active.
class PieceAccessible : public PressableAccessible
{
public:
    using PressableAccessible::PressableAccessible;

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = widget()->property(activeProperty).toBool();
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

void setName(QWidget *w, const QString &name)
{
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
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

ScreenReader::ScreenReader(const Game &game, const ScreenReaderWidgets &widgets, QObject *owner)
    : QObject(owner), m_game(game), m_widgets(widgets), m_verdict(game.frame())
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&ScreenReader::accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    // Pictures asked about before the factory was there (a screen reader
    // already listening while the design was built) get their own kind now.
    QList<QObject *> pictures{widgets.gauge, widgets.thumb, widgets.fivePiece};
    for (QWidget *ball : widgets.balls)
        pictures << ball;
    for (QObject *picture : pictures)
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(picture);
            iface && iface->role() == QAccessible::Client)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));

    // A widget of no size under every other control of the game area.
    m_announcer = new QWidget(widgets.client);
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

    widgets.gauge->setProperty(timeLeftProperty, 100);
    showGauge();
    showPieces();
    showNames();

    const auto shown = [this] {
        showNames();
        changed();
    };
    connect(&game, &Game::timeChanged, this, [this] {
        showGauge();
        changed();
    });
    connect(&game, &Game::scoreChanged, this, [this] {
        showGauge();
        changed();
    });
    connect(&game, &Game::abacusChanged, this, [this] {
        showPieces();
        changed();
    });
    connect(&game, &Game::verdictChanged, this, shown);
    connect(&game, &Game::exerciseShown, this, shown);
    connect(&game, &Game::screenChanged, this, shown);
    connect(&game, &Game::levelChanged, this, shown);
    connect(&game, &Game::roundEnded, this, [this](bool, const QString &text) {
        m_roundVerdict = text;
        changed();
    });
}

// The gauge's name gives the score, its value the time left.
void ScreenReader::showGauge()
{
    QWidget *gauge = m_widgets.gauge;
    setName(gauge, QStringLiteral("Temps restant, ") + pointsText(m_game.points()));
    const int left = ticksPerRound - m_game.compteurTemps();
    if (gauge->property(timeLeftProperty).toInt() != left) {
        gauge->setProperty(timeLeftProperty, left);
        send(QAccessibleValueChangeEvent(gauge, left));
    }
}

// Each piece laid out says whether it is active, by its name and its
// pressed state.
void ScreenReader::showPieces()
{
    const Abacus &abacus = m_game.abacus();
    const auto show = [](QWidget *piece, const Abacus::Piece &state, const QString &what) {
        if (!state.placed)
            return;
        setName(piece, what + (state.active ? QStringLiteral(", active") : QStringLiteral(", inactive")));
        const QVariant before = piece->property(activeProperty);
        if (before.isValid() && before.toBool() == state.active)
            return;
        piece->setProperty(activeProperty, state.active);
        QAccessible::State pressed;
        pressed.checked = true;
        send(QAccessibleStateChangeEvent(piece, pressed));
    };
    for (int i = 1; i <= abacus::ballCount; ++i)
        show(m_widgets.balls[std::size_t(i - 1)], abacus.ball(i), QStringLiteral("Boule %1").arg(i));
    show(m_widgets.fivePiece, abacus.quinte(), QStringLiteral("Pièce de cinq boules"));
}

// The names that follow the game: the verdict on the game area, the
// instruction as its description, the number to build.
void ScreenReader::showNames()
{
    const quint32 frame = m_game.frame();
    setName(m_widgets.gameArea, QStringLiteral("Cadre de la réponse : ")
                                    + (frame == verdict::right   ? QStringLiteral("juste")
                                       : frame == verdict::wrong ? QStringLiteral("fausse")
                                                                 : QStringLiteral("pas encore jugée")));
    QString instruction = instructionOf(m_game.instructionActivity());
    instruction.remove(QLatin1Char('\r'));
    instruction.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (m_widgets.gameArea->accessibleDescription() != instruction)
        m_widgets.gameArea->setAccessibleDescription(instruction);
    setName(m_widgets.bigNumber, QStringLiteral("Nombre à représenter : ") + QString::number(m_game.nombre()));
}

void ScreenReader::changed()
{
    static_cast<QTimer *>(m_settle)->start();
}

// One sentence of what changed since the last one: the verdict, a point, a
// new number to build or the balls placed for it, the end of the round.
void ScreenReader::tell()
{
    QStringList said;

    if (m_game.frame() != m_verdict) {
        m_verdict = m_game.frame();
        if (m_verdict == verdict::right)
            said << QStringLiteral("C'est juste !");
        else if (m_verdict == verdict::wrong)
            said << QStringLiteral("Ce n'est pas juste.");
        if (!said.isEmpty())
            send(QAccessibleEvent(m_widgets.gameArea, QAccessible::Alert));
    }
    if (m_game.points() != m_points) {
        if (m_game.points() > m_points)
            said << pointsText(m_game.points()) + QLatin1Char('.');
        m_points = m_game.points();
    }
    const QString number = m_game.numberShown() ? QString::number(m_game.nombre()) : QString();
    const int balls = m_game.abacus().activeCount();
    if (number != m_number) {
        m_number = number;
        if (!number.isEmpty())
            said << QStringLiteral("Nombre à représenter : ") + number + QLatin1Char('.');
    } else if (balls != m_balls && m_game.boulesMobiles()) {
        said << ballsText(balls);
    }
    m_balls = balls;
    const bool finished = m_game.screen() == Game::Screen::RoundOver;
    if (finished && !m_finished)
        said << QStringLiteral("Fin de la partie.") << m_roundVerdict;
    m_finished = finished;

    if (said.isEmpty())
        return;
    m_announcer->setAccessibleName(said.join(QLatin1Char(' ')));
    send(QAccessibleEvent(m_announcer, QAccessible::ObjectShow));
}

} // namespace calimbra
