#pragma once

#include "fill/FillProblem.h"
#include "fill/FillSolver.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

class Database;

// Books approved rows of a proposal through the booking engine, one booking at a time, each
// with the communication the scheduler chose. The engine applies the same rules, takes the
// write lock and reads the rows again inside the write: a slot taken or a rule crossed since
// the proposal was made is refused, told and skipped, never forced.
namespace Fill {

struct Communication
{
    int typeId = 0;
    QString typeText;
    int outputId = 0;
    QString outputText; // an output of the Acceptance category
    QDate date; // when the communication was made
    QTime time;
};

// The outgoing call type and the first Acceptance output, when the lists hold them.
std::optional<Communication> defaultCommunication(Database &db, const QDate &date, const QTime &time);

struct BookedRow
{
    int slot = 0;
    bool booked = false;
    QString told; // what the engine said when it did not book
};

QList<BookedRow> bookRows(Database &db, const Problem &problem, const Proposal &proposal,
                          const QList<int> &openSlots, const Communication &communication);

} // namespace Fill
