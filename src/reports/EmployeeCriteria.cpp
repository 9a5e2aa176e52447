#include "reports/EmployeeCriteria.h"

#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/CriteriaRows.h"
#include "data/FormData.h"

using namespace Qt::Literals::StringLiterals;

EmployeeCriteria::Field EmployeeCriteria::addTo(Criteria &where, Prompter &prompter, Empty empty) const
{
    using CriteriaRows::Test;
    using CriteriaRows::WhenEmpty;
    const bool refuse = empty == Empty::Refuse;
    // Refusing, each empty value has its own message; otherwise a text is told by the shared
    // builder and a list with nothing chosen is left out.
    const WhenEmpty text = refuse ? WhenEmpty::Refuse : WhenEmpty::Builder;
    const WhenEmpty list = refuse ? WhenEmpty::Refuse : WhenEmpty::Skip;
    const auto row = [](Field field, bool ticked, const QVariant &value, Test test, const QString &condition,
                        const QString &message, WhenEmpty whenEmpty) {
        return CriteriaRows::value(int(field), ticked, value, test, condition, message, whenEmpty);
    };
    const QList<CriteriaRows::Row> rows = {
        CriteriaRows::numberRange(int(Field::EmployeeId), byEmployeeId, employeeIdFrom, employeeIdTo,
                                  u"e.emp_empid >= ? AND e.emp_empid <= ?"_s, u"Please Fill EmpID."_s),
        row(Field::FirstName, byFirstName, firstName, Test::Like, u"emp_empfirstname"_s,
            u"Please Fill Firstname"_s, text),
        row(Field::LastName, byLastName, lastName, Test::Like, u"emp_emplastname"_s,
            u"Please Fill Lastname"_s, text),
        row(Field::City, byCity, cityId, Test::Clause, u"e.emp_cityid = ?"_s, u"Please Fill City"_s, list),
        row(Field::EmployeeType, byEmployeeType, employeeTypeCode, Test::Clause, u"e.emp_emptype = ?"_s,
            u"Please Fill Emptype"_s, list),
        row(Field::PostalCode, byPostalCode, postalCode, Test::Like, u"emp_PostalCode"_s,
            u"Please Fill Postal Code"_s, text),
        row(Field::Gender, byGender, gender, Test::Equals, u"emp_Gender"_s, u"Please Fill Gender"_s, text),
        row(Field::Shift, byShift, shift, Test::Clause, u"sc.sc_shiftid = ?"_s, u"Please Fill ShiftID"_s,
            list),
        row(Field::Province, byProvince, provinceId, Test::Clause, u"e.emp_provinceid = ?"_s,
            u"Please Fill Province"_s, list),
        row(Field::CallCenter, byCallCenter, callCenterId, Test::Clause, u"e.emp_positionid = ?"_s,
            u"Please Fill Call Center"_s, list),
    };
    const int refused = CriteriaRows::add(where, prompter, rows);
    return refused == CriteriaRows::noField ? Field::None : Field(refused);
}
