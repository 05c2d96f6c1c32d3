#pragma once
// The date picker: a modal month page that returns the picked day as date seconds.
#include <QDateTime>
#include "app/widgets/ClosableWindow.h"
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

class Calendar : public ClosableDialog {
    Q_OBJECT
public:
    // The single instance, created on first use; picking a day or the close box ends it.
    static Calendar* instance();
    // Shows the month of the given date modally and returns the picked day, at the time of day
    // of the given date. The close box returns the 1st of the month on display.
    static double GetDate(double dateSeconds);

    // Test seam: while set, GetDate shows the window without a modal loop and hands it to this
    // function, which drives it through its public controls (pick a day or close it).
    using ModalRunner = std::function<void(Calendar&)>;
    static void setModalRunner(ModalRunner runner);

    // ---- controls ----
    QComboBox* PopupMonth = nullptr;
    QComboBox* PopupYear = nullptr;
    std::array<QLabel*, 7> StaticText1{};
    std::array<QPushButton*, 37> BevelButton1{};
    QPushButton* PushButton1 = nullptr;  // ">"
    QPushButton* PushButton2 = nullptr;  // "<"
    QPushButton* PushButton3 = nullptr;  // "-"

    // The date on display: the 1st of the month shown (the picked day once one is clicked),
    // wall-clock fields as modGlobal::fromSeconds gives them.
    QDateTime whichDate;

    // ---- handlers ----
    void Event_Open();
    using QDialog::update;
    // Redraws the month page from whichDate.
    void update();
    void PopupMonth_Change();
    void PopupYear_Change();
    void BevelButton1_Action(int index);
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();

    // First and last year of the year list.
    int firstYear() const { return firstYear_; }
    int lastYear() const { return lastYear_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit Calendar(QWidget* parent = nullptr);
    ~Calendar() override;
    void fillYears(int first, int last);
    void coverYear(int year);
    void setWhichDate(const QDate& date);
    int shownYear() const;

    int firstYear_ = 1904;
    int lastYear_ = 1904;
    static Calendar* s_instance;
    static ModalRunner s_runner;
};
