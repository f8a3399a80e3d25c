#pragma once
// EXIT with a field that Config.ini must not keep: the field and the reason,
// and what the user does about it.

#include <QString>

class QWidget;

enum class UnsoundFieldChoice {
    quitWithoutSaving,  // close, Config.ini left as it is
    goBack,             // stay, the field gets the focus (the default)
    cancel,             // stay as before (Escape)
};

// The object names of the question's buttons, for the tests.
namespace unsoundfield {
inline constexpr char quitButton[] = "quitWithoutSavingButton";
inline constexpr char goBackButton[] = "goBackButton";
inline constexpr char cancelButton[] = "cancelExitButton";
}  // namespace unsoundfield

// Asks over parent; reason is the field's refusal ("Remote ID# accepts ...").
UnsoundFieldChoice askAboutUnsoundField(QWidget* parent, const QString& title, const QString& reason);
