#pragma once

#include <QString>
#include <QVariant>

class Criteria;
class Prompter;

// The employee criteria that the overtime, holiday and weekend searches share: an id range,
// name and postal-code prefixes, gender, the booked shift, and the city, type, province and
// call centre chosen from their lists (null while nothing is chosen).
struct EmployeeCriteria
{
    bool byEmployeeId = false;
    QString employeeIdFrom, employeeIdTo;
    bool byFirstName = false;
    QString firstName;
    bool byLastName = false;
    QString lastName;
    bool byCity = false;
    QVariant cityId;
    bool byEmployeeType = false;
    QVariant employeeTypeCode;
    bool byPostalCode = false;
    QString postalCode;
    bool byGender = false;
    QString gender;
    bool byShift = false;
    QString shift;
    bool byProvince = false;
    QVariant provinceId;
    bool byCallCenter = false;
    QVariant callCenterId;

    // The control a refused search sends the focus to.
    enum class Field {
        None,
        EmployeeId,
        FirstName,
        LastName,
        City,
        EmployeeType,
        PostalCode,
        Gender,
        Shift,
        Province,
        CallCenter
    };

    // How a ticked criterion without its value is met.
    enum class Empty {
        // Each empty value is told with its own message and stops the search.
        Refuse,
        // The id range is required; an empty name, postal code or gender is told by the shared
        // builder and left out; a list with nothing chosen is left out without a word.
        Skip
    };

    // Adds the ticked criteria, in the screens' order, to a search over tblEmployee joined to
    // tblSchedule; returns the field that stopped the search, or None.
    Field addTo(Criteria &where, Prompter &prompter, Empty empty) const;
};
