#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Grid;
class QTimer;

// The roster's "Warning Shifts Not Filled" cell: while shifts are left open its text goes
// and comes back every 100 ms, until the next result or the window's end.
class RosterWarningBlink : public QObject
{
    Q_OBJECT
public:
    explicit RosterWarningBlink(QObject *parent);

    // Starts blinking the cell when notFilled is above 0. Call stop() before the grid takes a
    // new table, so the old text goes back into the old one.
    void watch(Grid *grid, int row, int col, int notFilled);
    void stop();
    bool isBlinking() const;
    // Puts the text back (before the grid is exported or read).
    void restore();

private:
    void toggle();

    QTimer *m_timer;
    QPointer<Grid> m_grid;
    int m_row = -1;
    int m_col = -1;
    QString m_text;
};
