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

namespace {

double numberOf(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : std::numeric_limits<double>::quiet_NaN();
}

int wholeNumberOf(const QVariant& v)
{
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

QColor colorOf(const QVariant& v)
{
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

bool flagOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    if (v.metaType().id() == QMetaType::QString)
        return v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return v.toBool();
}

}  // namespace

double CellStyle::number(const QString& key) const
{
    return numberOf(value(key));
}

int CellStyle::wholeNumber(const QString& key) const
{
    return wholeNumberOf(value(key));
}

QString CellStyle::text(const QString& key) const
{
    return value(key).toString();
}

QColor CellStyle::color(const QString& key) const
{
    return colorOf(value(key));
}

bool CellStyle::flag(const QString& key) const
{
    return flagOf(value(key));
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
    // The keys in their dictionary order: one walk beside the dictionary reads them all.
    enum Key { Background, BorderBottom, BorderLeft, BorderRight, BorderTop, Color, Font, Halign, Bold, Italic,
               Underline, MinHeight, Size, Text, Valign, Width, Count };
    static const QString kKeys[Count] = {
        QStringLiteral("background"),  QStringLiteral("border_bottom"), QStringLiteral("border_left"),
        QStringLiteral("border_right"), QStringLiteral("border_top"),   QStringLiteral("color"),
        QStringLiteral("font"),        QStringLiteral("halign"),        QStringLiteral("is_bold"),
        QStringLiteral("is_italic"),   QStringLiteral("is_underline"),  QStringLiteral("min_height"),
        QStringLiteral("size"),        QStringLiteral("text"),          QStringLiteral("valign"),
        QStringLiteral("width")};
    const QVariant* values[Count] = {};
    const QVariantMap& map = *cell.d_;
    int k = 0;
    for (auto it = map.cbegin(); it != map.cend() && k < Count; ++it) {
        while (k < Count && kKeys[k] < it.key())
            ++k;
        if (k < Count && kKeys[k] == it.key())
            values[k++] = &it.value();
    }
    const QVariant none;
    const auto at = [&](Key key) -> const QVariant& { return values[key] ? *values[key] : none; };

    CellFormat f;
    f.halign = at(Halign).toString();
    f.valign = at(Valign).toString();
    f.font = at(Font).toString();
    f.size = wholeNumberOf(at(Size));
    f.width = numberOf(at(Width));
    f.minHeight = numberOf(at(MinHeight));
    f.color = colorOf(at(Color));
    f.background = colorOf(at(Background));
    f.bold = flagOf(at(Bold));
    f.italic = flagOf(at(Italic));
    f.underline = flagOf(at(Underline));
    f.borderLeft = flagOf(at(BorderLeft));
    f.borderRight = flagOf(at(BorderRight));
    f.borderTop = flagOf(at(BorderTop));
    f.borderBottom = flagOf(at(BorderBottom));
    return f;
}
