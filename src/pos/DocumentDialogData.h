#pragma once
// What the line-edit, discount and notes dialogs read from and write to the database, without a
// window: the item shown in the line-edit dialog, and a saved document's discount figures, written
// together.
#include <QImage>
#include <QString>

namespace documentdialogs {

// The item of a listed line as the line-edit dialog shows it.
struct ItemPanel {
    QString itemId;
    QString barcode;
    QString name;
    QString description;
    QString typeName;  // "STOCK" .. "MISCELLANEOUS"; "" for any other stored code
    QImage picture;    // decoded in memory; null when the item has none
};
// 1 read, 0 no item has the id, -1 database error (logged under `tag`).
int readItemPanel(const QString& itemId, ItemPanel& panel, const QString& tag);

enum class DocumentKind { Invoice, Booking, PurchaseOrder };

// The eight header figures that a discount rewrites, in the order they are written.
struct DiscountFigures {
    double taxAmount = 0;
    double taxPercent = 0;
    double totalAmount = 0;
    double balanceAmount = 0;
    QString taxCode;
    QString taxDescription;
    double discountAmount = 0;
    double discountPercent = 0;
};
// Writes the eight figures into the header row of the saved document, all in one transaction.
// True when every update wrote the row; false when any of them failed or found no row, and then
// nothing of it is stored (each updater has logged its own failure).
bool storeDiscountFigures(DocumentKind kind, int documentId, const DiscountFigures& figures);

// The figures of a saved document's header that a discount rewrites, as the sales screen shows
// them (money texts).
struct StoredFigures {
    QString discountRate, discountAmount, taxAmount, totalAmount, balanceAmount;
};
// 1 read, 0 no such document, -1 database error (logged by the reader).
int readStoredFigures(DocumentKind kind, int documentId, StoredFigures& figures);

}  // namespace documentdialogs
