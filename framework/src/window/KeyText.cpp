/*
 * Turns a Qt key press into the text a KeyDown handler gets: a fixed code for editing and movement
 * keys, nothing for a modifier alone, a control code for Ctrl with a letter or some punctuation,
 * then the printable text, and otherwise one fixed byte.
 */
#include "window/KeyText.h"

#include <QKeyEvent>

#include <optional>
#include <utility>

namespace rb {
namespace {

std::optional<char> NonTextKey(int key)
{
    static const std::pair<int, char> keys[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Return, 13},  {Qt::Key_Enter, 3}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},
        {Qt::Key_Escape, 27},   {Qt::Key_Delete, 127}, {Qt::Key_Left, 28}, {Qt::Key_Right, 29},  {Qt::Key_Up, 30},
        {Qt::Key_Down, 31},     {Qt::Key_Home, 1},     {Qt::Key_End, 4},   {Qt::Key_PageUp, 11}, {Qt::Key_PageDown, 12},
        {Qt::Key_Insert, 5},    {Qt::Key_Help, 5}};
    for (const auto& [qtKey, code] : keys)
        if (key == qtKey)
            return code;
    return std::nullopt;
}

bool IsModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

std::optional<char> ControlCharacter(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char>(key - Qt::Key_A + 1);
    // This is a one-byte string holding a zero byte, not an empty string.
    if (key == Qt::Key_Space || key == Qt::Key_At)
        return '\0';
    // These keys give 27 through 31, so ] gives 29.
    if (key >= Qt::Key_BracketLeft && key <= Qt::Key_Underscore) // [ \ ] ^ _
        return static_cast<char>(key - Qt::Key_BracketLeft + 27);
    return std::nullopt;
}

} // namespace

std::string KeyText(const QKeyEvent& event)
{
    const int key = event.key();
    // These keys are checked before the text, so they give their code whatever text the event
    // carries.
    if (const auto code = NonTextKey(key))
        return std::string(1, *code);
    if (IsModifier(key))
        return {};
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    if (control)
        if (const auto code = ControlCharacter(key))
            return std::string(1, *code);
    const QString text = event.text();
    if (!text.isEmpty() && text.at(0).isPrint())
        return text.toStdString();
    // When the text is empty or not printable, Ctrl with a key code after Space up to ydiaeresis
    // gives that code as a character, so Key_1 gives "1"; codes above 127 become two UTF-8 bytes.
    if (control && key > Qt::Key_Space && key <= Qt::Key_ydiaeresis)
        return QString(QChar(key)).toStdString();
    return std::string(1, '\x10');
}

} // namespace rb
