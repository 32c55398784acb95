// SPDX-License-Identifier: GPL-3.0-or-later
// The rules behind the keyboard aids, without a window: which key codes are
// digits, and the abacus one ball more or fewer.

#include "core/abacus/abacus.h"
#include "core/abacus/keysteps.h"
#include "core/exercises/digitkeys.h"

#include <QtTest>

using namespace calimbra;

class TestKeyRules : public QObject
{
    Q_OBJECT

private slots:
    // The twenty places of digits, each digit twice (top row and keypad),
    // and no other code of the 0..255 range.
    void exactlyTheTopRowAndKeypadAreDigits()
    {
        QMap<int, int> seen;
        for (quint32 code = 0; code < 256; ++code)
            if (const auto d = digitOfKeyCode(code))
                ++seen[*d];
        QCOMPARE(seen.size(), 10);
        for (int d = 0; d <= 9; ++d)
            QCOMPARE(seen.value(d), 2);
        QCOMPARE(digitOfKeyCode(19), std::optional<int>(0));
        QCOMPARE(digitOfKeyCode(90), std::optional<int>(0));
        QCOMPARE(digitOfKeyCode(82), std::nullopt);   // keypad minus
        QCOMPARE(digitOfKeyCode(86), std::nullopt);   // keypad plus
        QCOMPARE(digitOfKeyCode(91), std::nullopt);   // keypad decimal
    }

    // From any placement the clicks can make, one more (or fewer) moves the
    // count by exactly one and keeps each side one run against the stop.
    void stepMovesTheCountByOne_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("kind 1") << 1;
        QTest::newRow("kind 2") << 2;
        QTest::newRow("kind 3") << 3;
    }
    void stepMovesTheCountByOne()
    {
        QFETCH(int, kind);
        for (int left = 0; left <= 5; ++left)
            for (int right = 0; right <= 5; ++right) {
                if ((kind == 1 && right > 0 && left < 5) || (kind == 3 && left != 0 && left != 5))
                    continue;
                for (int delta : {+1, -1}) {
                    Abacus a;
                    a.typeBoulier = kind;
                    a.initialPosition();
                    a.layoutRight(right);
                    a.layoutLeft(left);
                    QCOMPARE(groupCounts(a), (GroupCounts{left, right}));
                    const auto next = steppedGroups(kind, groupCounts(a), delta);
                    const int total = left + right + delta;
                    if (total < 0 || total > 10) {
                        QVERIFY(!next);
                        continue;
                    }
                    QVERIFY(next);
                    a.layoutRight(next->right);
                    a.layoutLeft(next->left);
                    QCOMPARE(a.activeCount(), total);
                    QCOMPARE(groupCounts(a), *next);
                    // One ball a key, but for the exchange of five for the piece.
                    const int moved = std::abs(next->left - left) + std::abs(next->right - right);
                    if (kind != 3)
                        QCOMPARE(moved, 1);
                }
            }
    }

    // Kind 3: four balls, then the piece alone, then the piece and one.
    void fiveIsThePieceOnKindThree()
    {
        QCOMPARE(steppedGroups(3, {0, 4}, +1), (std::optional<GroupCounts>{{5, 0}}));
        QCOMPARE(steppedGroups(3, {5, 0}, +1), (std::optional<GroupCounts>{{5, 1}}));
        QCOMPARE(steppedGroups(3, {5, 0}, -1), (std::optional<GroupCounts>{{0, 4}}));
        QCOMPARE(steppedGroups(3, {0, 5}, +1), (std::optional<GroupCounts>{{5, 1}}));
    }
};

QTEST_GUILESS_MAIN(TestKeyRules)
#include "tst_keyrules.moc"
