#pragma once

#include "framework/framework.h"
#include "support/printing.h"

#include <QElapsedTimer>

#include <deque>
#include <source_location>

namespace korvel::test {

/// Plays the user of modal forms. The steps are queued before the call that opens the form, and each runs, through
/// real key and mouse events, when the program waits for input:
///
///     FormDriver user;
///     user.expectForm("Produtos").type("00011").press(Qt::Key_Return);
///     EXPECT_TRUE(Procura(ws, products, "Produtos", columns));
///
/// A form that still waits when the steps have run out fails the test and is closed; so does a step that cannot be
/// done. Steps that never ran fail it when the driver dies. Remember that a box that is filled to its last position
/// passes the focus on by itself. Message boxes are scripted on the desk's prompts, not here.
///
/// A target is the caption of a button, check box, option, tab or menu item (without "\<"), the tool tip or object
/// name of a widget, or the label before a field; or else the widget itself.
class FormDriver {
public:
    using Where = std::source_location;

    struct Target {
        Target(const char* name) : name{name} {}
        Target(QString name) : name{std::move(name)} {}
        Target(QWidget& widget) : widget{&widget} {}

        QString name;
        QWidget* widget = nullptr;
    };

    FormDriver();
    ~FormDriver();
    Q_DISABLE_COPY_MOVE(FormDriver)

    /// "\t" is Tab and "\n" is Enter. The keys come in one burst, as from a fast typist or a scanner.
    FormDriver& type(const QString& text, Where where = Where::current());
    /// `Qt::Key_F3`, or `Qt::ALT | Qt::Key_O`.
    FormDriver& press(QKeyCombination key, Where where = Where::current());
    FormDriver& click(Target target, Where where = Where::current());
    FormDriver& doubleClick(Target target, Where where = Where::current());
    FormDriver& rightClick(Target target, Where where = Where::current());
    /// A cell of the form's first grid, counted from 0.
    FormDriver& clickCell(int line, int column = 0, Where where = Where::current());
    FormDriver& doubleClickCell(int line, int column = 0, Where where = Where::current());
    /// The close button of the window.
    FormDriver& closeWindow(Where where = Where::current());

    /// The form in front has this caption, and no two of its controls in sight answer one access key.
    FormDriver& expectForm(const QString& caption, Where where = Where::current());
    FormDriver& expectFocus(Target target, Where where = Where::current());
    /// Some visible label, box, button or grid cell of the form holds this text.
    FormDriver& expectText(const QString& text, Where where = Where::current());
    /// Any other look at the form, or change to the world behind it.
    FormDriver& check(std::function<void()> action, Where where = Where::current());
    /// Lets timers run until the condition holds; five seconds without it fail the test.
    FormDriver& waitUntil(std::function<bool()> condition, Where where = Where::current());
    FormDriver& screenshot(const QString& path, Where where = Where::current());

    /// Runs the queued steps now, for windows that are not modal.
    void play();
    bool isDone() const { return steps_.empty(); }

    // For use inside `check`.
    /// The form in front.
    tform& form() const;
    QWidget& widget(const Target& target) const;
    Field& field(const Target& target) const;
    /// The form's first grid.
    Grid& grid() const;

private:
    struct Step {
        std::function<void()> action;
        Where where;
        std::function<bool()> isReady;
    };

    FormDriver& add(std::function<void()> action, Where where, std::function<bool()> isReady = {});
    void schedule();
    void advance();
    void giveUp(const QString& reason, Where where);

    QObject context_;
    std::deque<Step> steps_;
    Where lastStep_;
    QElapsedTimer stalled_;
    int closings_ = 0;
    bool isPlaying_ = false;
    bool isStepping_ = false;
    bool hasGivenUp_ = false;
};

/// The access keys that more than one control of the form answers to as it stands now, with the page in front, each
/// with the captions that share it: "F: Fonte:, Fechar". Alt and that letter reach only the first of them.
QStringList accessKeyClashes(const tform& form);

} // namespace korvel::test
