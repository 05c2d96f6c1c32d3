#pragma once
// A panel of pages, one shown at a time. Value is the index of the page shown (from 0); controls
// placed on a page show only while that page is shown.
#include <QStackedWidget>
#include <functional>

class PagePanel : public QStackedWidget {
    Q_OBJECT
public:
    explicit PagePanel(QWidget* parent = nullptr);
    PagePanel(int pageCount, QWidget* parent = nullptr);

    void setPageCount(int count);  // adds empty pages or removes pages from the end
    int PageCount() const { return count(); }
    QWidget* page(int index) const { return widget(index); }
    int Value() const { return currentIndex(); }
    void setValue(int index);  // out of range: ignored

    std::function<void()> onChange;
};
