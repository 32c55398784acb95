// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's controls as a test reaches them: by their object names,
// as an assistive tool would, so the window keeps them to itself.

#include "window/form/form1controls.h"
#include "window/form/tform1.h"
#include "window/parts/shrunkview.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "window/widgets/controls.h"
#include "window/widgets/timage.h"

#include <type_traits>

namespace formcontrols {

// The controls of one window, found once and kept beside it.
class Found : public QObject
{
public:
    // The constructor parents itself to the form, so it is destroyed with the window, and ui() can
    // find it again by its object name; the control search therefore runs once per window.
    explicit Found(TForm1 &form) : QObject(&form)
    {
        // ui() looks this name up among the form's direct children; if the two names differ, ui()
        // builds a new Found on every call.
        setObjectName(QStringLiteral("testControls"));
        // While a smaller view draws the client area, it is that view's, not the window's.
        QObject *root = &form;
        // While a ShrunkView is the central widget, the controls are searched under the view's
        // game widget instead of the form.
        if (auto *view = qobject_cast<calimbra::display::ShrunkView *>(form.centralWidget()))
            root = view->game();
        QWidget *client = root == &form ? form.findChild<QWidget *>(QStringLiteral("client"))
                                        : static_cast<QWidget *>(root);
        c.client = client;
        // find() takes the control's type from the member's own pointer type and looks under the
        // client area first, then in the whole form for controls kept outside it. If neither has
        // the control, qFatal stops the run, so a renamed control fails at once rather than
        // leaving a null member.
        const auto find = [&](auto &member, const char *name) {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(member)>>;
            const QString n = QString::fromLatin1(name);
            member = client->findChild<T *>(n);
            if (!member)
                member = form.findChild<T *>(n);
            if (!member)
                qFatal("the window has no control %s", name);
        };
// The macro stringizes its argument, so each Form1Controls member must bear exactly the object
// name of its control.
#define CALIMBRA_FIND(name) find(c.name, #name);
        CALIMBRA_FIND(Shape1) CALIMBRA_FIND(Barre2) CALIMBRA_FIND(Label1) CALIMBRA_FIND(barre1)
        CALIMBRA_FIND(Image1) CALIMBRA_FIND(Image2) CALIMBRA_FIND(Image3) CALIMBRA_FIND(Image4)
        CALIMBRA_FIND(Image5) CALIMBRA_FIND(Image6) CALIMBRA_FIND(Image7) CALIMBRA_FIND(Image8)
        CALIMBRA_FIND(Image9) CALIMBRA_FIND(Image10) CALIMBRA_FIND(LabelAffichage1) CALIMBRA_FIND(Quinte1)
        CALIMBRA_FIND(Image11) CALIMBRA_FIND(Label6) CALIMBRA_FIND(Panel3) CALIMBRA_FIND(Edit1)
        CALIMBRA_FIND(Panel2) CALIMBRA_FIND(Panel1) CALIMBRA_FIND(Fini) CALIMBRA_FIND(commence)
        CALIMBRA_FIND(Entree) CALIMBRA_FIND(Shape2) CALIMBRA_FIND(Shape3) CALIMBRA_FIND(Shape4)
        CALIMBRA_FIND(Label5) CALIMBRA_FIND(Shape5) CALIMBRA_FIND(Shape6) CALIMBRA_FIND(Button3)
        CALIMBRA_FIND(Button4) CALIMBRA_FIND(Button6) CALIMBRA_FIND(Button7) CALIMBRA_FIND(Button8)
        CALIMBRA_FIND(Button9) CALIMBRA_FIND(Button10) CALIMBRA_FIND(BitBtn5) CALIMBRA_FIND(gauge)
        CALIMBRA_FIND(Label4) CALIMBRA_FIND(BitBtn2) CALIMBRA_FIND(BitBtn3) CALIMBRA_FIND(BitBtn4)
        CALIMBRA_FIND(Logo1) CALIMBRA_FIND(Label3) CALIMBRA_FIND(ComboBox1) CALIMBRA_FIND(BitBtn1)
        CALIMBRA_FIND(Edit2) CALIMBRA_FIND(Button5) CALIMBRA_FIND(ListBox1) CALIMBRA_FIND(ListBox2)
        CALIMBRA_FIND(Button11) CALIMBRA_FIND(Timer2) CALIMBRA_FIND(Timer3) CALIMBRA_FIND(MenuItem3)
        CALIMBRA_FIND(MenuItem5) CALIMBRA_FIND(MenuItem7) CALIMBRA_FIND(MenuItem6) CALIMBRA_FIND(MenuItem8)
        CALIMBRA_FIND(MenuItem9) CALIMBRA_FIND(MenuItem10) CALIMBRA_FIND(MenuItem12) CALIMBRA_FIND(MenuItem13)
        CALIMBRA_FIND(MenuItem14) CALIMBRA_FIND(MenuItem15) CALIMBRA_FIND(MenuItem16) CALIMBRA_FIND(MenuItem4)
        CALIMBRA_FIND(MenuItem1) CALIMBRA_FIND(MenuItem2) CALIMBRA_FIND(MenuItem11)
#undef CALIMBRA_FIND
    }

    // Filled once by the constructor and returned by reference from ui(), so every call for the
    // same window sees the same pointers.
    calimbra::Form1Controls c;
};

} // namespace formcontrols

// The controls of `form`, named as the window's design names them.
inline const calimbra::Form1Controls &ui(const TForm1 &form)
{
    // The const_cast lets ui() take a const form while adding a child object to it, which changes
    // the window's children.
    auto &window = const_cast<TForm1 &>(form);
    // Only direct children are searched, because that is where the constructor puts the Found
    // object.
    auto *found = static_cast<formcontrols::Found *>(
        window.findChild<QObject *>(QStringLiteral("testControls"), Qt::FindDirectChildrenOnly));
    // On the first call for a window the Found is created; the window owns it through its QObject
    // parent.
    if (!found)
        found = new formcontrols::Found(window);
    return found->c;
}
