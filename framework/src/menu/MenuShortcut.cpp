/*
 * Turns shortcut text such as "cmd+shift+S" into a Qt key sequence. The text is split on '+', the
 * last part names the key, and every earlier part must be a known modifier word, matched without
 * regard to ASCII case. An unknown modifier word or an unreadable key logs a warning and gives an
 * empty sequence.
 */
#include "menu/MenuShortcut.h"

#include "core/AsciiCase.h"
#include "window/WindowLog.h"

#include <QStringList>

#include <utility>

namespace rb {

QKeySequence ShortcutFromText(std::string_view text)
{
    if (text.empty())
        return {};
    // "option" and "alt" both give Alt, and "ctrl" and "control" both give Meta. A modifier named
    // twice is still set once, since the flags are or-ed into held.
    static const std::pair<const char*, Qt::KeyboardModifier> modifiers[] = {
        {"cmd", Qt::ControlModifier}, {"shift", Qt::ShiftModifier}, {"option", Qt::AltModifier},
        {"alt", Qt::AltModifier},     {"ctrl", Qt::MetaModifier},   {"control", Qt::MetaModifier}};
    QStringList parts = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).split('+');
    const QString keyName = parts.takeLast();
    Qt::KeyboardModifiers held;
    for (const QString& part : parts) {
        bool known = false;
        for (const auto& [name, modifier] : modifiers)
            if (EqualsIgnoringAsciiCase(part.trimmed().toStdString(), name)) {
                held |= modifier;
                known = true;
            }
        if (!known) {
            qCWarning(rbWindow) << "shortcut" << text.data() << ": unknown modifier" << part << "; no shortcut";
            return {};
        }
    }
    const QKeySequence key = QKeySequence::fromString(keyName.trimmed(), QKeySequence::PortableText);
    // Only one plain key is accepted: a key name Qt reads as several keys, as no key, or with a
    // modifier of its own leaves no shortcut.
    if (key.count() != 1 || key[0].key() == Qt::Key_unknown || key[0].keyboardModifiers() != Qt::NoModifier) {
        qCWarning(rbWindow) << "shortcut" << text.data() << ": no such key; no shortcut";
        return {};
    }
    return QKeySequence(QKeyCombination(held, key[0].key()));
}

} // namespace rb
