#include "data/DbeSupport.h"

#include "app/modGlobal.h"

#include <QRegularExpression>

namespace DbeSupport {

QString statementWithValues(const QString& sql, const QVariantList& values)
{
    static const QRegularExpression placeholder(QStringLiteral("\\?(\\d+)"));
    QString out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        out += sql.mid(last, m.capturedStart() - last);
        const int index = m.captured(1).toInt() - 1;
        if (index >= 0 && index < values.size()) {
            const QVariant& v = values.at(index);
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
                out += QString::number(v.toLongLong());
                break;
            case QMetaType::Double:
                out += modGlobal::plainNumberText(v.toDouble());
                break;
            default:
                out += QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''"))
                    + QLatin1Char('\'');
            }
        } else {
            out += m.captured(0);
        }
        last = m.capturedEnd();
    }
    out += sql.mid(last);
    return out;
}

}  // namespace DbeSupport
