/*
 * Turns the ticked employee criteria into conditions on a shared search builder. Each criterion
 * becomes one descriptor row that carries its focus field, tick, value, kind of test, SQL text and
 * message. The whole list is handed to CriteriaRows::add, which reports the refusing field as an
 * int. The Empty mode decides whether a ticked but empty value refuses the search or is skipped.
 */
#include "reports/EmployeeCriteria.h"

#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/CriteriaRows.h"
#include "data/FormData.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

// Each Field is passed on as int(field) and read back with Field(refused), so the numbering of
// Field has to stay in step with what these rows pass.
EmployeeCriteria::Field EmployeeCriteria::addTo(Criteria &where, Prompter &prompter, Empty empty) const
{
    using CriteriaRows::Test;
    using CriteriaRows::WhenEmpty;
    const bool refuse = empty == Empty::Refuse;
    // Refusing, each empty value has its own message; otherwise a text is told by the shared
    // builder and a list with nothing chosen is left out.
    const WhenEmpty text = refuse ? WhenEmpty::Refuse : WhenEmpty::Builder;
    const WhenEmpty list = refuse ? WhenEmpty::Refuse : WhenEmpty::Skip;
    // Short form for the common row shape; the id range has its own builder and no WhenEmpty
    // choice, so it is always required.
    const auto row = [](Field field, bool ticked, const QVariant &value, Test test, const QString &condition,
                        const QString &message, WhenEmpty whenEmpty) {
        return CriteriaRows::value(int(field), ticked, value, test, condition, message, whenEmpty);
    };
    // For Like and Equals tests the condition is a bare column name. For Clause it is a whole
    // clause with one placeholder. The shift clause names the schedule alias sc, so the caller's
    // query must join tblSchedule as sc. The call centre is matched against the employee's
    // position id.
    const QList<CriteriaRows::Row> rows = {
        CriteriaRows::numberRange(int(Field::EmployeeId), byEmployeeId, employeeIdFrom, employeeIdTo,
                                  u"e.emp_empid >= ? AND e.emp_empid <= ?"_s,
                                  QCoreApplication::translate("EmployeeCriteria", "Please Fill EmpID.")),
        row(Field::FirstName, byFirstName, firstName, Test::Like, u"emp_empfirstname"_s,
            QCoreApplication::translate("EmployeeCriteria", "Please Fill Firstname"), text),
        row(Field::LastName, byLastName, lastName, Test::Like, u"emp_emplastname"_s,
            QCoreApplication::translate("EmployeeCriteria", "Please Fill Lastname"), text),
        row(Field::City, byCity, cityId, Test::Clause, u"e.emp_cityid = ?"_s,
            QCoreApplication::translate("EmployeeCriteria", "Please Fill City"), list),
        row(Field::EmployeeType, byEmployeeType, employeeTypeCode, Test::Clause, u"e.emp_emptype = ?"_s,
            QCoreApplication::translate("EmployeeCriteria", "Please Fill Emptype"), list),
        row(Field::PostalCode, byPostalCode, postalCode, Test::Like, u"emp_PostalCode"_s,
            QCoreApplication::translate("EmployeeCriteria", "Please Fill Postal Code"), text),
        row(Field::Gender, byGender, gender, Test::Equals, u"emp_Gender"_s,
            QCoreApplication::translate("EmployeeCriteria", "Please Fill Gender"), text),
        row(Field::Shift, byShift, shift, Test::Clause, u"sc.sc_shiftid = ?"_s,
            QCoreApplication::translate("EmployeeCriteria", "Please Fill ShiftID"), list),
        row(Field::Province, byProvince, provinceId, Test::Clause, u"e.emp_provinceid = ?"_s,
            QCoreApplication::translate("EmployeeCriteria", "Please Fill Province"), list),
        row(Field::CallCenter, byCallCenter, callCenterId, Test::Clause, u"e.emp_positionid = ?"_s,
            QCoreApplication::translate("EmployeeCriteria", "Please Fill Call Center"), list),
    };
    const int refused = CriteriaRows::add(where, prompter, rows);
    // noField means nothing refused. Any other value is cast straight back to the Field it came
    // from.
    return refused == CriteriaRows::noField ? Field::None : Field(refused);
}
