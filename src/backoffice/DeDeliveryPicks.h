#pragma once
// The picks of the item list and the customer list for the batch return window (caller type
// "DeDeliveryForm", compared ignoring case). Each list's double click calls its function first; true
// means the pick was for the batch return window and is done, and the list then closes.
#include <QString>

class ListBox;

namespace DeDeliveryPicks {

bool isDeDeliveryCaller(const QString& callerType);
// The customer of the item's open rental becomes the window's customer, with all its open rentals.
bool itemPicked(const QString& callerType, int itemId);
// The customer's open rentals first (they fill only an empty window), then its number and name.
bool customerPicked(const QString& callerType, int customerId);
// The same for the selected row of the list (its id in column 0); false when no row is selected.
bool itemPicked(const QString& callerType, const ListBox* itemList);
bool customerPicked(const QString& callerType, const ListBox* customerList);

}  // namespace DeDeliveryPicks
