#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace qpx::reportkit::designer {

/// A widget that shows a value as text and lets the user enter another.
class ValueBox {
public:
    virtual ~ValueBox() = default;

    virtual QWidget& widget() = 0;
    /// Throws away whatever the user has half typed.
    virtual void showValue(const QString& text) = 0;
    virtual bool isBeingTypedIn() const = 0;

    /// Runs when the user picks an entry, presses Enter, or leaves after typing.
    std::function<void(const QString&)> entered;
};

class LineBox : public QLineEdit, public ValueBox {
public:
    LineBox();

    QWidget& widget() override { return *this; }
    void showValue(const QString& text) override;
    bool isBeingTypedIn() const override { return isModified(); }
};

class ChoiceBox : public QComboBox, public ValueBox {
public:
    enum class Typing { Refused, Allowed };

    explicit ChoiceBox(Typing typing);

    /// Does nothing if they are the ones that it has, so that an open list stays as it is.
    void setChoices(const QStringList& choices);

    QWidget& widget() override { return *this; }
    void showValue(const QString& text) override;
    bool isBeingTypedIn() const override { return isEditable() && lineEdit()->isModified(); }

protected:
    /// Scrolling past a box must not change it.
    void wheelEvent(QWheelEvent* event) override;

private:
    void enter();

    QStringList choices_;
};

/// For scripts, whose lines end with CR LF.
class LinesBox : public QPlainTextEdit, public ValueBox {
public:
    LinesBox();

    QWidget& widget() override { return *this; }
    void showValue(const QString& text) override;
    bool isBeingTypedIn() const override { return document()->isModified(); }

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

/// The faces that templates are made with, and then the installed ones.
QStringList fontNames();

} // namespace qpx::reportkit::designer
