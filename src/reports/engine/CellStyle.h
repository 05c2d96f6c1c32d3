#pragma once
// The dictionary that describes one table cell ("width", "halign", "valign", "text", "font",
// "size", "color", "background", "is_bold", "is_italic", "is_underline", "min_height",
// "border_left", "border_right", "border_top", "border_bottom").
//
// A CellStyle is a handle: copies share one dictionary, as the engine's callers expect. The
// engine completes a row's cells from the table default in the caller's own dictionary, and the
// table keeps the default it was given (not a copy), so a builder may change it between rows.
// Sharing also keeps the default alive for as long as the engine holds it.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <initializer_list>
#include <memory>
#include <utility>

struct CellFormat;

class CellStyle {
public:
    CellStyle();
    CellStyle(std::initializer_list<std::pair<QString, QVariant>> values);

    bool contains(const QString& key) const { return d_->contains(key); }
    QVariant value(const QString& key) const { return d_->value(key); }
    // Sets a key in the shared dictionary (visible through every copy of this handle).
    void set(const QString& key, const QVariant& value) const { d_->insert(key, value); }
    void remove(const QString& key) const { d_->remove(key); }
    QVariant& operator[](const QString& key) const { return (*d_)[key]; }
    QStringList keys() const { return d_->keys(); }
    int size() const { return static_cast<int>(d_->size()); }

    // Adds every key of `defaults` this dictionary lacks (shared, like set()).
    void completeFrom(const CellStyle& defaults) const;

    // A new dictionary holding the same keys and values.
    CellStyle clone() const;
    bool sameDictionary(const CellStyle& other) const { return d_ == other.d_; }

    // Reading a value in the kind the engine needs.
    double number(const QString& key) const;
    int wholeNumber(const QString& key) const;
    QString text(const QString& key) const;
    QColor color(const QString& key) const;
    // A Boolean, or the texts "true" and "false".
    bool flag(const QString& key) const;

    // The sixteen keys, in the order their presence is tested.
    static const QStringList& allKeys();

private:
    friend struct CellFormat;
    std::shared_ptr<QVariantMap> d_;
};

// A cell's values but its text, read from a completed dictionary once. Rows of a list that look
// alike share one per column instead of a dictionary per cell (VedozAzuzov::writeTableRowMM).
struct CellFormat {
    QString halign;
    QString valign;
    QString font;
    int size = 0;
    double width = 0.0;
    double minHeight = 0.0;
    QColor color;
    QColor background;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool borderLeft = false;
    bool borderRight = false;
    bool borderTop = false;
    bool borderBottom = false;

    // The values of a dictionary (keys it lacks read as the engine reads them: empty, 0, false).
    static CellFormat of(const CellStyle& cell);
};
