#include "app/widgets/PagePanel.h"

#include "app/widgets/HandlerGuard.h"

PagePanel::PagePanel(QWidget* parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this,
            [this](int) { HandlerGuard::run("PagePanel.Change", onChange); });
}

PagePanel::PagePanel(int pageCount, QWidget* parent) : PagePanel(parent)
{
    setPageCount(pageCount);
}

void PagePanel::setPageCount(int count)
{
    while (this->count() < count) {
        auto* page = new QWidget(this);
        page->setObjectName(objectName() + QStringLiteral("_page") + QString::number(this->count() + 1));
        addWidget(page);
    }
    while (this->count() > std::max(0, count)) {
        QWidget* last = widget(this->count() - 1);
        removeWidget(last);
        delete last;
    }
}

void PagePanel::setValue(int index)
{
    if (index >= 0 && index < count())
        setCurrentIndex(index);
}
