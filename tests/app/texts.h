// Every text a window shows a user or assistive technology, gathered from
// its widgets, actions and menus, each named by where it stands: what the
// language tests compare between languages and search for Japanese.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBrowser>
#include <QWidget>

namespace masume::testing {

// Whether the text holds a Japanese character: kana (full and half width),
// kanji, or the full-width and ideographic punctuation of Japanese text.
inline bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

// "where: text" for every non-empty text of the window and its children.
inline QMap<QString, QString> TextsOf(const QWidget& top) {
    QMap<QString, QString> texts;
    auto add = [&](const QObject* o, const char* what, const QString& text) {
        if (text.isEmpty()) return;
        QString where = o->objectName();
        if (where.isEmpty()) where = QString::fromLatin1(o->metaObject()->className());
        QString key = where + QLatin1Char('.') + QLatin1String(what);
        while (texts.contains(key)) key += QLatin1Char('\'');
        texts.insert(key, text);
    };
    QList<const QWidget*> widgets{&top};
    for (const QWidget* w : top.findChildren<QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
        if (w->isWindow()) add(w, "windowTitle", w->windowTitle());
        add(w, "toolTip", w->toolTip());
        add(w, "accessibleName", w->accessibleName());
        add(w, "accessibleDescription", w->accessibleDescription());
        add(w, "statusTip", w->statusTip());
        add(w, "whatsThis", w->whatsThis());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) add(w, "text", b->text());
        if (const auto* l = qobject_cast<const QLabel*>(w)) add(w, "text", l->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) add(w, "title", g->title());
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) add(w, "placeholder", e->placeholderText());
        if (const auto* m = qobject_cast<const QMenu*>(w)) add(w, "title", m->title());
        if (const auto* t = qobject_cast<const QTextBrowser*>(w)) add(w, "document", t->toPlainText());
        else if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) add(w, "text", p->toPlainText());
        if (const auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) add(w, "item", c->itemText(i));
        if (const auto* t = qobject_cast<const QTableWidget*>(w))
            for (int i = 0; i < t->columnCount(); ++i)
                if (const QTableWidgetItem* h = t->horizontalHeaderItem(i)) add(w, "header", h->text());
    }
    for (const QAction* a : top.findChildren<QAction*>()) {
        add(a, "text", a->text());
        add(a, "toolTip", a->toolTip());
        add(a, "statusTip", a->statusTip());
    }
    return texts;
}

}  // namespace masume::testing
