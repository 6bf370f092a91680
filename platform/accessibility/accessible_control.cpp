// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// One accessible object per control that is an object of its own; its children are the shown
// controls inside it that are neither decoration nor part of another, in creation order. A press
// action is carried out from the event loop, like a click, and only where a click could land.
#include "platform/accessibility/accessible_control.h"

#include "platform/accessibility/accessible_events.h"
#include "platform/accessibility/accessible_field.h"
#include "platform/accessibility/accessible_group.h"
#include "platform/accessibility/caption_text.h"
#include "platform/controls/click_reach.h"
#include "platform/controls/control_watch.h"

#include <QAccessibleWidget>
#include <QLineEdit>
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
    const QWidget* caption = face ? face->caption : nullptr;
    if (caption && caption->isHidden())
        return false;
    return ClickCanReach(control, caption);
}

// Runs `action` from the event loop, as a click runs, if a click could still land on `control` by then.
void WhenPressable(QWidget* control, std::function<void()> action)
{
    QTimer::singleShot(0, control, [control, action = std::move(action)] {
        if (Pressable(control))
            action();
    });
}

// Steps a value one press at a time until it reaches `target` or a limit.
void StepTo(QWidget* control, PresentedControl* spinner, int target)
{
    while (spinner->Range() && spinner->Range()->value != target && Pressable(control)) {
        const int before = spinner->Range()->value;
        spinner->PressNow(target > before ? Press::Raise : Press::Lower);
        if (!spinner->Range() || spinner->Range()->value == before)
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
            return QString::number(Spinner()->Range()->value);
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
        PresentedControl* button = Face().role == AccessibleRole::Button ? PresentedOf(widget()) : nullptr;
        if (button && action == pressAction()) {
            WhenPressable(widget(), [button] { button->PressNow(Press::Click); });
        } else if (PresentedControl* spinner = Spinner(); spinner && (action == increaseAction() || action == decreaseAction())) {
            const Press press = action == increaseAction() ? Press::Raise : Press::Lower;
            WhenPressable(widget(), [spinner, press] { spinner->PressNow(press); });
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The spinner's position; setting it steps there one press at a time, as holding an arrow does.
    QVariant currentValue() const override { return Spinner()->Range()->value; }
    QVariant maximumValue() const override { return Spinner()->Range()->highest; }
    QVariant minimumValue() const override { return Spinner()->Range()->lowest; }
    QVariant minimumStepSize() const override { return 1; }
    void setCurrentValue(const QVariant& value) override
    {
        PresentedControl* spinner = Spinner();
        QWidget* control = widget();
        const int target = qBound(minimumValue().toInt(), value.toInt(), maximumValue().toInt());
        WhenPressable(control, [control, spinner, target] { StepTo(control, spinner, target); });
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

    // The control with a value that a spinner's face presents.
    PresentedControl* Spinner() const
    {
        PresentedControl* presented = Face().role == AccessibleRole::SpinButton ? PresentedOf(widget()) : nullptr;
        return presented && presented->Range() ? presented : nullptr;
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
    if (PresentedControl* field = PresentedOf(object); field && field->DefaultRole() == AccessibleRole::Field)
        if (auto* line = dynamic_cast<QLineEdit*>(object))
            return NewAccessibleField(line, field);
    if (!object || !object->isWidgetType() || !PresentedByPlatform(static_cast<QWidget*>(object)))
        return nullptr;
    return new AccessibleControl(static_cast<QWidget*>(object));
}

// Keeps clients up to date with the controls' changes, and forgets the faces of those that go.
class Watch : public ControlWatch {
public:
    void Changing() override { NoteAccessibleChange(); }
    void Gone(const QWidget* control) override { ForgetAccessibleFace(control); }
};

} // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        static Watch watch;
        SetControlWatch(&watch);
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
    case AccessibleRole::Field:
        return QAccessible::EditableText;
    case AccessibleRole::Picture:
    case AccessibleRole::Decoration:
        break;
    }
    return QAccessible::Graphic;
}
