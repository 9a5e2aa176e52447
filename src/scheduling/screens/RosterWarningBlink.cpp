/*
 * Blinks one grid cell by emptying and refilling it every 100 ms while shifts stay unfilled.
 * watch() records the cell and its text, and restore() or stop() write that text back.
 */
#include "scheduling/screens/RosterWarningBlink.h"

#include "shell/widgets/Grid.h"

#include <QTimer>

RosterWarningBlink::RosterWarningBlink(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &RosterWarningBlink::toggle);
}

void RosterWarningBlink::watch(Grid *grid, int row, int col, int notFilled)
{
    m_timer->stop(); // the grid holds a new table: nothing of the old one to put back
    m_grid = grid;
    m_row = row;
    m_col = col;
    m_text = grid ? grid->text(row, col) : QString();
    if (grid && notFilled > 0)
        m_timer->start();
}

void RosterWarningBlink::stop()
{
    restore();
    m_timer->stop();
    m_grid = nullptr;
}

bool RosterWarningBlink::isBlinking() const
{
    return m_timer->isActive();
}

void RosterWarningBlink::restore()
{
    if (m_grid && m_row < m_grid->rows())
        m_grid->setText(m_row, m_col, m_text);
}

void RosterWarningBlink::toggle()
{
    if (!m_grid || m_row >= m_grid->rows()) {
        m_timer->stop();
        return;
    }
    // An empty cell gets the recorded text back and any other text is cleared, so each tick flips
    // the cell.
    m_grid->setText(m_row, m_col, m_grid->text(m_row, m_col).isEmpty() ? m_text : QString());
}
