#include "reports/engine/CellStyle.h"

#include <cmath>
#include <limits>

CellStyle::CellStyle() : d_(std::make_shared<QVariantMap>()) {}

CellStyle::CellStyle(std::initializer_list<std::pair<QString, QVariant>> values) : CellStyle()
{
    for (const auto& [key, value] : values)
        d_->insert(key, value);
}

CellStyle CellStyle::clone() const
{
    CellStyle copy;
    *copy.d_ = *d_;
    return copy;
}

void CellStyle::completeFrom(const CellStyle& defaults) const
{
    if (d_ == defaults.d_)
        return;
    // Both dictionaries are ordered by key: one walk finds the missing keys (usually none).
    const QVariantMap& own = *d_;
    QList<QVariantMap::const_iterator> missing;
    auto mine = own.cbegin();
    for (auto it = defaults.d_->cbegin(); it != defaults.d_->cend(); ++it) {
        while (mine != own.cend() && mine.key() < it.key())
            ++mine;
        if (mine == own.cend() || it.key() < mine.key())
            missing << it;
    }
    for (const auto& it : missing)
        d_->insert(it.key(), it.value());
}

double CellStyle::number(const QString& key) const
{
    bool ok = false;
    const double v = value(key).toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

int CellStyle::wholeNumber(const QString& key) const
{
    const QVariant v = value(key);
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return 0;
    if (d >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (d <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(d));
}

QString CellStyle::text(const QString& key) const
{
    return value(key).toString();
}

QColor CellStyle::color(const QString& key) const
{
    const QVariant v = value(key);
    if (v.metaType().id() == QMetaType::QColor)
        return v.value<QColor>();
    if (v.metaType() == QMetaType::fromType<Qt::GlobalColor>())
        return QColor(v.value<Qt::GlobalColor>());
    if (v.metaType().id() == QMetaType::QString)
        return QColor::fromString(v.toString());
    bool ok = false;
    const uint rgb = v.toUInt(&ok);
    if (ok)
        return QColor::fromRgb(rgb & 0xFFFFFFu);
    return QColor(Qt::black);
}

bool CellStyle::flag(const QString& key) const
{
    const QVariant v = value(key);
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    if (v.metaType().id() == QMetaType::QString)
        return v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return v.toBool();
}

const QStringList& CellStyle::allKeys()
{
    static const QStringList keys = {
        QStringLiteral("width"),        QStringLiteral("halign"),       QStringLiteral("valign"),
        QStringLiteral("text"),         QStringLiteral("font"),         QStringLiteral("size"),
        QStringLiteral("color"),        QStringLiteral("background"),   QStringLiteral("is_bold"),
        QStringLiteral("is_italic"),    QStringLiteral("is_underline"), QStringLiteral("min_height"),
        QStringLiteral("border_left"),  QStringLiteral("border_right"), QStringLiteral("border_top"),
        QStringLiteral("border_bottom"),
    };
    return keys;
}

CellFormat CellFormat::of(const CellStyle& cell)
{
    CellFormat f;
    f.halign = cell.text(QStringLiteral("halign"));
    f.valign = cell.text(QStringLiteral("valign"));
    f.font = cell.text(QStringLiteral("font"));
    f.size = cell.wholeNumber(QStringLiteral("size"));
    f.width = cell.number(QStringLiteral("width"));
    f.minHeight = cell.number(QStringLiteral("min_height"));
    f.color = cell.color(QStringLiteral("color"));
    f.background = cell.color(QStringLiteral("background"));
    f.bold = cell.flag(QStringLiteral("is_bold"));
    f.italic = cell.flag(QStringLiteral("is_italic"));
    f.underline = cell.flag(QStringLiteral("is_underline"));
    f.borderLeft = cell.flag(QStringLiteral("border_left"));
    f.borderRight = cell.flag(QStringLiteral("border_right"));
    f.borderTop = cell.flag(QStringLiteral("border_top"));
    f.borderBottom = cell.flag(QStringLiteral("border_bottom"));
    return f;
}
