// Shift lists come in the order the shifts were added. tblshift has no auto-number, and an
// index on the shift code would otherwise hand them out in alphabetical order, so the table
// gets a column that numbers its rows as they are added: filled from the stored order for the
// shifts already there, and by the database itself for every new one.
#include "data/Database.h"
#include "data/SqlDialect.h"

void schemaStep_20261213_shifts_insertion_order(Database &db)
{
    if (db.dialect().engine() == SqlDialect::Engine::Postgres) {
        // A serial column numbers the existing rows and every row added later.
        db.execute(QStringLiteral("ALTER TABLE tblshift ADD COLUMN sft_order BIGSERIAL"));
    } else {
        db.execute(QStringLiteral("ALTER TABLE tblshift ADD COLUMN sft_order INTEGER"));
        db.execute(QStringLiteral("UPDATE tblshift SET sft_order = rowid"));
        // SQLite's rowid grows with each row added; the trigger copies it into the column.
        db.execute(
            QStringLiteral("CREATE TRIGGER tr_tblshift_order AFTER INSERT ON tblshift "
                           "BEGIN UPDATE tblshift SET sft_order = NEW.rowid WHERE rowid = NEW.rowid; END"));
    }
    db.execute(QStringLiteral("CREATE INDEX ix_tblshift_sft_order ON tblshift (sft_order)"));
}
