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
const char announcerBarName[] = "Barre d'annonces";
// The gauge's time left, 0..100, as the screen reader last set it.
const char timeLeftProperty[] = "calimbraTimeLeft";

// The moments the time left is said, in seconds before the end of a round.
constexpr int timeMarks[] = {30, 10};

void send(QAccessibleEvent &&event)
{
    QAccessible::updateAccessibility(&event);
}

// A picture that a screen reader may press as a click.
class PressableAccessible : public QAccessibleWidget
{
public:
    PressableAccessible(TImage *picture, QAccessible::Role role) : QAccessibleWidget(picture, role) {}

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    // Its tooltip (a piece's state as "1" or "0") is not a description: the
    // name says it in words.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Description ? QString() : QAccessibleWidget::text(t);
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            Q_EMIT static_cast<TImage *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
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

// The announcer: a notification whose name is the sentence to say. It lies
// in a status bar: Orca says a status bar's notifications without the word
// "notification" before them.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

class AnnouncerBarAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerBarAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StatusBar) {}
};

QString pointsText(int points)
{
    if (points == 0)
        return ScreenReader::tr("aucun point");
    return points == 1 ? ScreenReader::tr("1 point")
                       : ScreenReader::tr("%1 points").arg(points);
}

QString ballsText(int balls)
{
    if (balls == 0)
        return ScreenReader::tr("Aucune boule.");
    return balls == 1 ? ScreenReader::tr("1 boule.")
                      : ScreenReader::tr("%1 boules.").arg(balls);
}

// A caption as one line.
QString oneLine(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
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
    if (className == u"QWidget" && object->objectName() == QLatin1String(announcerBarName))
        return new AnnouncerBarAccessible(static_cast<QWidget *>(object));
    if (className != u"TImage")
        return nullptr;
    auto *image = static_cast<TImage *>(object);
    if (image->objectName() == u"gauge")
        return new GaugeAccessible(image);
    if (image->objectName() == u"Image11")
        return new PressableAccessible(image, QAccessible::Button);   // the thumb
    // A piece of the abacus: an item of the rod, its name saying its state.
    if (image->tag() >= 1 && image->tag() <= abacus::quinteTag)
        return new PressableAccessible(image, QAccessible::ListItem);
    return nullptr;
}

int ScreenReader::speakingMs(const QString &text)
{
    // A screen reader's usual pace (eSpeak NG at 175 words a minute) is
    // about 60 ms a character.
    return 300 + 60 * int(text.size());
}

ScreenReader::ScreenReader(const Game &game, const ScreenReaderWidgets &widgets, QObject *owner)
    : QObject(owner), m_game(game), m_widgets(widgets)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&ScreenReader::accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    m_clock.start();

    // Pictures asked about before the factory was there (a screen reader
    // already listening while the design was built) get their own kind now.
    QList<QObject *> pictures{widgets.gauge, widgets.thumb, widgets.fivePiece};
    for (QWidget *ball : widgets.balls)
        pictures << ball;
    for (QObject *picture : pictures)
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(picture);
            iface && iface->role() == QAccessible::Client)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));

    // Widgets of no size under every other control of the game area.
    auto *bar = new QWidget(widgets.client);
    bar->setObjectName(QLatin1String(announcerBarName));
    bar->setGeometry(0, 0, 1, 1);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->lower();
    m_announcer = new QWidget(bar);
    m_announcer->setObjectName(QLatin1String(announcerName));
    m_announcer->setGeometry(0, 0, 1, 1);
    m_announcer->setFocusPolicy(Qt::NoFocus);
    bar->show();

    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(0);
    connect(m_settle, &QTimer::timeout, this, &ScreenReader::tell);
    m_later = new QTimer(this);
    m_later->setSingleShot(true);
    connect(m_later, &QTimer::timeout, this, &ScreenReader::sayTimeLeft);

    widgets.gauge->setProperty(timeLeftProperty, 100);
    showGauge();
    showPieces();
    showNames();

    connect(&game, &Game::timeChanged, this, [this](int ticks) {
        showGauge();
        if (ticks == 0)
            m_timeToldAt = -1;
        else if (ticks == ticksPerRound)
            // The round's end comes with its message box, read by the screen
            // reader at once: no key cuts it or closes the box before it is heard.
            Q_EMIT mustBeHeard(speakingMs(tr("alerte Calimbra. C'est fini pour cette fois. OK bouton.")));
        else
            sayTimeLeft();
    });
    connect(&game, &Game::scoreChanged, this, &ScreenReader::showGauge);
    connect(&game, &Game::abacusChanged, this, [this] {
        showPieces();
        if (m_game.piecesMove() && m_game.abacus().activeCount() != m_balls)
            changed();
    });
    connect(&game, &Game::screenChanged, this, [this](Game::Screen screen) {
        m_screenChanged = true;
        m_roundStarting = screen == Game::Screen::Playing;
        if (screen != Game::Screen::Playing)
            m_held.clear();
        showNames();
        changed();
    });
    connect(&game, &Game::levelChanged, this, [this] {
        m_levelChanged = true;
        changed();
    });
    connect(&game, &Game::exerciseShown, this, [this](Activity activity) {
        m_exercise = activity;
        m_checked = false;
        m_typedLength = 0;
        m_balls = m_game.abacus().activeCount();
        showNames();
        changed();
    });
    connect(&game, &Game::answerTyped, this, [this](const QString &text) {
        if (text.size() > m_typedLength)
            m_typed = text;
        m_typedLength = int(text.size());
        // A typed answer is told right or wrong when it is checked, not as it is typed.
        m_checked = false;
        showNames();
        changed();
    });
    connect(&game, &Game::answerChecked, this, [this](Game::Validation outcome) {
        if (outcome == Game::Validation::NothingTyped)
            return;   // its own message box says it
        m_checked = true;
        if (outcome == Game::Validation::Scored)
            m_held = tr("C'est juste ! %1.").arg(pointsText(m_game.points()));
        else
            m_verdict = tr("Ce n'est pas juste.");
        showNames();
        changed();
    });
    connect(&game, &Game::verdictChanged, this, [this](quint32 verdict) {
        showNames();
        // In the learning mode nothing is checked: the verdict is said as it
        // is shown.
        if (m_game.screen() == Game::Screen::Learning && verdict != verdict::none) {
            m_verdict = verdict == verdict::right ? tr("C'est juste !") : tr("Ce n'est pas juste.");
            changed();
        }
    });
    connect(&game, &Game::roundEnded, this, [this](bool passed, const QString &, int points) {
        const int level = m_game.player().niveau;
        m_roundVerdict = passed ? tr("Bravo ! %1. Tu passes au niveau %2.")
                                      .arg(pointsText(points))
                                      .arg(level < std::numeric_limits<int>::max() ? level + 1 : level)
                                : tr("Pas assez de points : %1. Tu restes au niveau %2.")
                                      .arg(pointsText(points))
                                      .arg(level);
        changed();
    });
    connect(&game, &Game::playerRegistered, this, [this](const QString &name) {
        m_registered = name;
        changed();
    });
}

// The gauge's name gives the score, its value the time left.
void ScreenReader::showGauge()
{
    QWidget *gauge = m_widgets.gauge;
    setName(gauge, tr("Temps restant, ") + pointsText(m_game.points()));
    gauge->setProperty(timeLeftProperty, ticksPerRound - m_game.compteurTemps());
}

// Each piece laid out says whether it is active, by its name.
void ScreenReader::showPieces()
{
    const Abacus &abacus = m_game.abacus();
    const auto show = [](QWidget *piece, const Abacus::Piece &state, const QString &what) {
        if (state.placed)
            setName(piece, what + (state.active ? tr(", active") : tr(", inactive")));
    };
    for (int i = 1; i <= abacus::ballCount; ++i)
        show(m_widgets.balls[std::size_t(i - 1)], abacus.ball(i), tr("Boule %1").arg(i));
    show(m_widgets.fivePiece, abacus.quinte(), tr("Pièce de cinq boules"));
}

// The names that follow the game: the verdict on the game area once the
// answer is checked (a typed answer is judged at each key, but that is
// never told: the child counts), the instruction as its description, the
// number to build while it is shown.
void ScreenReader::showNames()
{
    const std::optional<Activity> shown = m_game.shownActivity();
    const bool told = m_game.screen() == Game::Screen::Learning || !shown || !activityRow(*shown).typed || m_checked;
    const quint32 frame = told ? m_game.frame() : verdict::none;
    setName(m_widgets.gameArea, frame == verdict::right   ? tr("Cadre de la réponse : juste")
                                : frame == verdict::wrong ? tr("Cadre de la réponse : fausse")
                                                          : tr("Cadre de la réponse : pas encore jugée"));
    const QString instruction = oneLine(instructionOf(m_game.instructionActivity()));
    if (m_widgets.gameArea->accessibleDescription() != instruction)
        m_widgets.gameArea->setAccessibleDescription(instruction);
    setName(m_widgets.bigNumber, m_game.numberShown()
                                     ? tr("Nombre à représenter : %1").arg(m_game.nombre())
                                     : tr("Nombre à représenter"));
}

void ScreenReader::changed()
{
    m_settle->start();
}

QString ScreenReader::exerciseSentence() const
{
    const Activity activity = *m_exercise;
    const bool typed = activityRow(activity).typed;
    const QString number = tr("Nombre à représenter : %1.").arg(m_game.nombre());
    if (m_game.screen() == Game::Screen::Learning || m_roundStarting) {
        QString sentence = oneLine(instructionOf(activity));
        if (!typed)
            return sentence + u' ' + number;
        if (m_roundStarting)
            sentence += tr(" Tape ta réponse. Pour compter les boules, appuie sur Tab, puis sur les flèches.");
        return sentence;
    }
    return typed ? tr("Combien de boules actives ?") : number;
}

// One sentence of what changed since the last one.
void ScreenReader::tell()
{
    QStringList said;
    const Game::Screen screen = m_game.screen();
    if (m_screenChanged || m_levelChanged) {
        switch (screen) {
        case Game::Screen::ChoosingPlayer:
            if (m_screenChanged)
                said << tr("Qui joue ?");
            break;
        case Game::Screen::Waiting:
            said << tr("Niveau %1 : %2. Pour commencer, appuie sur Entrée.")
                        .arg(m_game.player().niveau)
                        .arg(activityLabel(m_game.activite()));
            break;
        case Game::Screen::Learning:
            if (m_screenChanged)
                said << tr("Mode apprentissage. Choisis un boulier et une activité.");
            break;
        case Game::Screen::RoundOver:
            if (!m_roundVerdict.isEmpty())
                said << m_roundVerdict;
            break;
        case Game::Screen::Playing:
            break;
        }
    }
    const bool mustBeHeardWhole = screen == Game::Screen::RoundOver && !said.isEmpty();
    if (m_exercise && (screen == Game::Screen::Playing || screen == Game::Screen::Learning)) {
        if (!m_held.isEmpty())
            said << m_held;
        m_held.clear();
        said << exerciseSentence();
        m_roundStarting = false;
    }
    if (!m_typed.isEmpty())
        said << m_typed + QLatin1Char('.');
    if (!m_verdict.isEmpty())
        said << m_verdict;
    const int balls = m_game.abacus().activeCount();
    if (!m_exercise && m_game.piecesMove() && balls != m_balls)
        said << ballsText(balls);
    m_balls = balls;
    if (!m_registered.isEmpty())
        said << tr("Nouveau joueur inscrit : %1.").arg(m_registered);

    m_screenChanged = m_levelChanged = false;
    m_exercise.reset();
    m_typed.clear();
    m_verdict.clear();
    m_registered.clear();
    m_roundVerdict.clear();
    if (said.isEmpty())
        return;
    const QString sentence = said.join(QLatin1Char(' '));
    say(sentence);
    if (mustBeHeardWhole)
        Q_EMIT mustBeHeard(speakingMs(sentence));
}

void ScreenReader::say(const QString &sentence)
{
    m_announcer->setAccessibleName(sentence);
    send(QAccessibleEvent(m_announcer, QAccessible::ObjectShow));
    m_heardAt = m_clock.elapsed() + speakingMs(sentence);
    Q_EMIT told(sentence);
}

// The time left, at each of its marks, said once the sentence before it has
// been heard (it never cuts the verdict or a question).
void ScreenReader::sayTimeLeft()
{
    if (m_game.screen() != Game::Screen::Playing)
        return;
    const int left = m_game.secondsLeft();
    int mark = -1;
    for (int m : timeMarks)
        if (left <= m && (m_timeToldAt < 0 || m < m_timeToldAt))
            mark = m;
    if (mark < 0 || left <= 0)
        return;
    const qint64 wait = m_heardAt - m_clock.elapsed();
    if (wait > 0) {
        m_later->start(int(wait));
        return;
    }
    m_timeToldAt = mark;
    say(tr("Temps restant : %1 secondes.").arg(left));
}

} // namespace calimbra
