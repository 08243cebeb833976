#include "shell/desktop/thememessages.h"

#include <QByteArrayView>
#include <QString>

#include <glib.h>

#include <span>

namespace {
ThemeMessageWatch themeWatch = nullptr;

GLogWriterOutput writeLog(GLogLevelFlags level, const GLogField *fields, gsize count, gpointer data)
{
    const GLogField *domain = nullptr;
    const GLogField *message = nullptr;
    for (const GLogField &field : std::span(fields, count)) {
        if (qstrcmp(field.key, "GLIB_DOMAIN") == 0)
            domain = &field;
        else if (qstrcmp(field.key, "MESSAGE") == 0)
            message = &field;
    }
    // A length of -1 is a text that ends with its zero.
    const auto text = [](const GLogField *field) {
        return QByteArrayView(static_cast<const char *>(field->value),
                              field->length < 0 ? qstrlen(static_cast<const char *>(field->value))
                                                : field->length);
    };
    if (domain && message && text(domain) == "Gdk")
        themeWatch(QString::fromUtf8(text(message)));
    return g_log_writer_default(level, fields, count, data);
}
} // namespace

// GLib is linked by Qt Core already, so no library is loaded for this.
void watchThemeMessages(ThemeMessageWatch watch)
{
    themeWatch = watch;
    g_log_set_writer_func(writeLog, nullptr, nullptr);
}
