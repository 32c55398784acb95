// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the program says to the child, as text: the voice speaks these words.
// Rules only, no sound: the window decides when, a speaker how.
namespace calimbra::speech {

// "zéro", "un", …, "dix" for 0 <= n <= 10; empty for any other n.
QString numberWord(int n);

// A caption as it is read aloud: each line break (LF, CR, CR LF, LF CR) and
// each run of blanks becomes one space, and the ends are trimmed.
QString spokenText(const QString &caption);

// The phrases of an instruction, read from its caption; when a number to
// build is shown (numberShown is its caption, a whole number 0..10) its word
// follows as a phrase of its own. Anything else in numberShown adds nothing.
QStringList instructionPhrases(const QString &instruction, const QString &numberShown = {});

// The texts the voice says often enough to be prepared ahead: the
// activities' instructions and the numbers 0 to 10.
QStringList preparedTexts();

} // namespace calimbra::speech
