#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

// The four-button booking question: Yes, Yes To All, No, No To All. answer() is the index of
// the button pressed, or -1 when the window was closed without one.
class frmmsg1 : public QDialog
{
    Q_OBJECT
public:
    explicit frmmsg1(QWidget *parent = nullptr);

    // The family the question belongs to ("NOTAV", "CONSDAY" …).
    QString MYMODE;
    void setQuestion(const QString &text);
    int answer() const { return m_answer; }

    QLabel *lblyear;
    std::array<QPushButton *, 4> cmd {};

private:
    int m_answer = -1;
};
