#pragma once

#include "framework/controls/buttons.h"
#include "shell/program/outside_programs.h"

#include <QToolBar>

namespace korvel {

/// One-click access to the most used options of a module. It starts docked at the top of the main window and hidden,
/// and goes through the user's permissions each time that it is shown.
class ModuleToolbar : public QToolBar {
public:
    /// Enables the buttons that the user may use.
    void checkpermissao();
    void setVisible(bool visible) override;

    /// The button with that tool tip; null when there is none.
    ttbbutton* button(const QString& tip) const;
    /// All of them, from left to right.
    std::vector<ttbbutton*> buttons() const;

protected:
    struct Face {
        const char* tip;
        const char* picture; ///< a file of the folder "icones"
        /// Shown when the installation lacks that file.
        const char* label;
    };
    /// A place in the permission strings.
    struct MenuItem {
        int op;
        int ops;
    };

    ModuleToolbar(Workstation& ws, const QString& caption);

    /// A button for a menu option, during which the toolbar and the menu are away.
    void addOption(const Face& face, MenuItem item, std::function<void()> option);
    /// An option that only runs a module's program.
    void addProgram(const Face& face, MenuItem item, const QString& program, OutsidePrograms::Arguments arguments = {});
    /// A button that starts one of the suite's executables in this session of use. It needs no permission, only the
    /// module and the file.
    void addExecutable(const Face& face, const QString& executable, bool ModuleFlags::*module);

    void run(const QString& program, const OutsidePrograms::Arguments& arguments = {});

    Workstation& ws;

private:
    struct Button {
        ttbbutton* widget;
        std::function<bool()> isAvailable;
    };

    ttbbutton& addButton(const Face& face, std::function<bool()> isAvailable);
    void start(const QString& executable);

    std::vector<Button> buttons_;
};

} // namespace korvel
