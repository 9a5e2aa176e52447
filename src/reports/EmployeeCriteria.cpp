#include "reports/EmployeeCriteria.h"

#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/FormData.h"

using namespace Qt::Literals::StringLiterals;

EmployeeCriteria::Field EmployeeCriteria::addTo(Criteria &where, Prompter &prompter, Empty empty) const
{
    const bool refuse = empty == Empty::Refuse;
    // A text criterion: its own message when refusing, the shared builder's otherwise.
    const auto text = [&](bool ticked, const QString &value, const QString &message, auto add) -> bool {
        if (!ticked)
            return true;
        if (refuse && value.isEmpty()) {
            prompter.message(message);
            return false;
        }
        add(value);
        return true;
    };
    // A criterion chosen from a list.
    const auto chosen = [&](bool ticked, const QVariant &id, const QString &message,
                            const QString &condition) -> bool {
        if (!ticked)
            return true;
        if (id.isNull()) {
            if (refuse) {
                prompter.message(message);
                return false;
            }
            return true;
        }
        where.addClause(condition, {id});
        return true;
    };
    const auto like = [&](const QString &column) {
        return [&where, column](const QString &v) { where.addLike(column, v); };
    };
    const auto equals = [&](const QString &column) {
        return [&where, column](const QString &v) { where.addEquals(column, v); };
    };

    if (byEmployeeId) {
        if (employeeIdFrom.trimmed().isEmpty() || employeeIdTo.trimmed().isEmpty()) {
            prompter.message(u"Please Fill EmpID."_s);
            return Field::EmployeeId;
        }
        where.addClause(u"e.emp_empid >= ? AND e.emp_empid <= ?"_s,
                        {FormData::leadingNumber(employeeIdFrom), FormData::leadingNumber(employeeIdTo)});
    }
    if (!text(byFirstName, firstName, u"Please Fill Firstname"_s, like(u"emp_empfirstname"_s)))
        return Field::FirstName;
    if (!text(byLastName, lastName, u"Please Fill Lastname"_s, like(u"emp_emplastname"_s)))
        return Field::LastName;
    if (!chosen(byCity, cityId, u"Please Fill City"_s, u"e.emp_cityid = ?"_s))
        return Field::City;
    if (!chosen(byEmployeeType, employeeTypeCode, u"Please Fill Emptype"_s, u"e.emp_emptype = ?"_s))
        return Field::EmployeeType;
    if (!text(byPostalCode, postalCode, u"Please Fill Postal Code"_s, like(u"emp_PostalCode"_s)))
        return Field::PostalCode;
    if (!text(byGender, gender, u"Please Fill Gender"_s, equals(u"emp_Gender"_s)))
        return Field::Gender;
    if (byShift) {
        if (shift.isEmpty()) {
            if (refuse) {
                prompter.message(u"Please Fill ShiftID"_s);
                return Field::Shift;
            }
        } else {
            where.addClause(u"sc.sc_shiftid = ?"_s, {shift});
        }
    }
    if (!chosen(byProvince, provinceId, u"Please Fill Province"_s, u"e.emp_provinceid = ?"_s))
        return Field::Province;
    if (!chosen(byCallCenter, callCenterId, u"Please Fill Call Center"_s, u"e.emp_positionid = ?"_s))
        return Field::CallCenter;
    return Field::None;
}
