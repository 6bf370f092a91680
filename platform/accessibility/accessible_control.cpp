// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// One accessible object per control that is an object of its own; its children are the shown
// controls inside it that are neither decoration nor part of another, in creation order. A press
// action is carried out from the event loop, like a click, and only where a click could land.
#include "platform/accessible_control.h"

#include "platform/accessible_events.h"
#include "platform/accessible_field.h"
#include "platform/accessible_group.h"
#include "platform/caption_text.h"
#include "platform/click_reach.h"
#include "platform/edit.h"
#include "platform/error_handler.h"
#include "platform/graphic_control.h"
#include "platform/label.h"
#include "platform/up_down.h"

#include <QAccessibleWidget>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

bool OwnObject(const AccessibleFace& face) { return !face.whole && face.role != AccessibleRole::Decoration; }
bool Presses(AccessibleRole role) { return role == AccessibleRole::Button || role == AccessibleRole::SpinButton; }
bool Reads(AccessibleRole role) { return role == AccessibleRole::Text || role == AccessibleRole::Alert; }
bool HasChildren(AccessibleRole role) { return role == AccessibleRole::Window || role == AccessibleRole::Group; }

// The shown controls inside `container` that are objects of their own, the topmost first (Qt's
// sibling order is the stacking order, bottom first): a client that takes the first child whose
// box holds a point finds what is drawn there. A group lies where its lowest part lies.
std::vector<QObject*> AccessibleChildren(const QWidget* container)
{
    std::vector<QObject*> children;
    const auto add = [&](QObject* child) {
        if (std::find(children.begin(), children.end(), child) == children.end())
            children.push_back(child);
    };
    for (QObject* child : container->children()) {
        if (dynamic_cast<AccessibleGroup*>(child)) {
            add(child);
            continue;
        }
        if (!child->isWidgetType())
            continue;
        auto* widget = static_cast<QWidget*>(child);
        const AccessibleFace* face = DescribedFace(widget);
        if (face && face->whole) {
            if (dynamic_cast<AccessibleGroup*>(face->whole))
                add(face->whole);
            continue;
        }
        if (widget->isWindow() || widget->isHidden() || (face && face->role == AccessibleRole::Decoration))
            continue;
        add(widget);
    }
    std::reverse(children.begin(), children.end());
    return children;
}

// A button whose caption is hidden says nothing and takes no press; otherwise a press counts
// wherever a click could land on it or its caption.
bool Pressable(const QWidget* control)
{
    const AccessibleFace* face = DescribedFace(control);
    const Label* caption = face ? face->caption : nullptr;
    if (caption && caption->isHidden())
        return false;
    return ClickCanReach(control, caption);
}

// The arrow that raises the spinner's position: the up arrow steps toward Max, however the
// limits are ordered.
SpinArrow Raising(const UpDown* spinner)
{
    return spinner->Max() > spinner->Min() ? SpinArrow::Up : SpinArrow::Down;
}

SpinArrow Lowering(const UpDown* spinner)
{
    return Raising(spinner) == SpinArrow::Up ? SpinArrow::Down : SpinArrow::Up;
}

// Runs `action` from the event loop, as a click runs, if a click could still land on `control` by then.
void WhenPressable(QWidget* control, std::function<void()> action)
{
    QTimer::singleShot(0, control, [control, action = std::move(action)] {
        if (Pressable(control))
            action();
    });
}

// Steps the spinner one press at a time until it reaches `target` or a limit.
void StepTo(UpDown* spinner, int target)
{
    while (spinner->Position() != target && Pressable(spinner)) {
        const int before = spinner->Position();
        spinner->StepArrow(target > before ? Raising(spinner) : Lowering(spinner));
        if (spinner->Position() == before)
            return;
    }
}

class AccessibleControl : public QAccessibleWidget, public CaptionText, public QAccessibleValueInterface {
public:
    explicit AccessibleControl(QWidget* control) : QAccessibleWidget(control), CaptionText(control) {}
    ~AccessibleControl() override
    {
        if (m_read)
            UntrackAccessible(this);
    }

    QAccessible::Role role() const override
    {
        Reading();
        return QtRole(Face().role);
    }

    using CaptionText::text; // the text interface's text(start, end) beside the object's text(kind)

    QString text(QAccessible::Text kind) const override
    {
        Reading();
        const AccessibleFace& face = Face();
        if (kind == QAccessible::Name) {
            // Qt still reports a part's own showing and hiding: it answers by its whole's name,
            // unless it has one of its own (a part that labels its whole).
            if (face.whole && !face.name)
                if (QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(face.whole))
                    return whole->text(kind);
            if (face.name)
                return face.name();
            if (face.role == AccessibleRole::Window)
                return QAccessibleWidget::text(kind);
            return AccessibleCaption(widget(), face);
        }
        if (kind == QAccessible::Description && face.description)
            return face.description();
        if (kind == QAccessible::Value && Spinner())
            return QString::number(Spinner()->Position());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        Reading();
        QAccessible::State state = QAccessibleWidget::state();
        const AccessibleFace& face = Face();
        if (!OwnObject(face)) {
            state.invisible = true;
            state.offscreen = true;
        } else if (Presses(face.role)) {
            state.disabled = !Pressable(widget());
        } else if (face.role == AccessibleRole::Alert) {
            // Not focusable, yet the current notice of its window while it is shown: screen
            // readers count an alert that is not active among the window's unanswered dialogs.
            state.active = widget()->isVisible();
        }
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found = QAccessibleWidget::relations(match);
        const AccessibleFace& face = Face();
        if (face.label && (match & QAccessible::Label) && OwnObject(face))
            if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(face.label)))
                found.append({label, QAccessible::Label});
        return found;
    }

    QAccessibleInterface* parent() const override
    {
        if (QObject* whole = Face().whole)
            return QAccessible::queryAccessibleInterface(whole);
        return QAccessibleWidget::parent();
    }

    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QObject*> children = Children();
        if (index < 0 || index >= int(children.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QObject*> children = Children();
        const auto found = std::find(children.begin(), children.end(), child ? child->object() : nullptr);
        return found == children.end() ? -1 : int(found - children.begin());
    }

    // The topmost child under a screen point: the first whose box holds it.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QObject* child : Children()) {
            QAccessibleInterface* object = QAccessible::queryAccessibleInterface(child);
            if (object && object->rect().contains(x, y))
                return object;
        }
        return nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        const AccessibleRole role = Face().role;
        switch (type) {
        case QAccessible::ActionInterface:
            if (Presses(role))
                return static_cast<QAccessibleActionInterface*>(this);
            return HasChildren(role) ? QAccessibleWidget::interface_cast(type) : nullptr;
        case QAccessible::TextInterface:
            return Reads(role) || (role == AccessibleRole::Button && Face().text)
                       ? static_cast<QAccessibleTextInterface*>(this)
                       : nullptr;
        case QAccessible::ValueInterface:
            return Spinner() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QStringList actionNames() const override
    {
        const AccessibleRole role = Face().role;
        if (role == AccessibleRole::Button)
            return Pressable(widget()) ? QStringList{pressAction()} : QStringList{};
        if (Spinner())
            return Pressable(widget()) ? QStringList{increaseAction(), decreaseAction()} : QStringList{};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        auto* button = Face().role == AccessibleRole::Button ? dynamic_cast<GraphicControl*>(widget()) : nullptr;
        if (button && action == pressAction()) {
            WhenPressable(button, [button] { RunHandler(button->OnClick()); });
        } else if (UpDown* spinner = Spinner(); spinner && (action == increaseAction() || action == decreaseAction())) {
            const SpinArrow arrow = action == increaseAction() ? Raising(spinner) : Lowering(spinner);
            WhenPressable(spinner, [spinner, arrow] { spinner->StepArrow(arrow); });
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The spinner's position; setting it steps there one press at a time, as holding an arrow does.
    QVariant currentValue() const override { return Spinner()->Position(); }
    QVariant maximumValue() const override { return qMax(Spinner()->Min(), Spinner()->Max()); }
    QVariant minimumValue() const override { return qMin(Spinner()->Min(), Spinner()->Max()); }
    QVariant minimumStepSize() const override { return 1; }
    void setCurrentValue(const QVariant& value) override
    {
        UpDown* spinner = Spinner();
        const int target = qBound(minimumValue().toInt(), value.toInt(), maximumValue().toInt());
        WhenPressable(spinner, [spinner, target] { StepTo(spinner, target); });
    }

private:
    // Only what a client has read needs to be kept up to date; Qt makes many objects nobody reads.
    void Reading() const
    {
        if (!m_read) {
            m_read = true;
            TrackAccessible(const_cast<AccessibleControl*>(this));
        }
    }

    const AccessibleFace& Face() const
    {
        static const AccessibleFace none;
        const AccessibleFace* face = DescribedFace(widget());
        return face ? *face : none;
    }

    UpDown* Spinner() const
    {
        return Face().role == AccessibleRole::SpinButton ? dynamic_cast<UpDown*>(widget()) : nullptr;
    }

    std::vector<QObject*> Children() const
    {
        const AccessibleFace& face = Face();
        if (!OwnObject(face) || !HasChildren(face.role))
            return {};
        return AccessibleChildren(widget());
    }

    mutable bool m_read = false;
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* group = dynamic_cast<AccessibleGroup*>(object))
        return NewAccessibleGroupObject(group);
    if (Edit* field = Edit::OfLine(object))
        return NewAccessibleField(field);
    if (!object || !object->isWidgetType() || !PresentedByPlatform(static_cast<QWidget*>(object)))
        return nullptr;
    return new AccessibleControl(static_cast<QWidget*>(object));
}

} // namespace

void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        WatchAccessibleClients();
        return true;
    }();
    (void)installed;
}

void RenewAccessible(QWidget* control)
{
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(control);
    if (object && !dynamic_cast<AccessibleControl*>(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(object));
}

QAccessible::Role QtRole(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::Window:
        return QAccessible::Window;
    case AccessibleRole::Group:
        return QAccessible::Pane;
    case AccessibleRole::Button:
        return QAccessible::Button;
    case AccessibleRole::Text:
        return QAccessible::StaticText;
    case AccessibleRole::Alert:
        return QAccessible::AlertMessage;
    case AccessibleRole::SpinButton:
        return QAccessible::SpinBox;
    case AccessibleRole::Picture:
    case AccessibleRole::Decoration:
        break;
    }
    return QAccessible::Graphic;
}
