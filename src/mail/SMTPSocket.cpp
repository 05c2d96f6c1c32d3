#include "mail/SMTPSocket.h"

SMTPSocket::SMTPSocket(QObject* parent) : QObject(parent) {}
