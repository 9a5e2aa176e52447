/*
 * Builds the rows an employee needs in a test database and hands out complete employees that refer
 * to them. The constructor inserts one city, province, position and team leader, reads the FT and
 * PT type codes, and keeps each id in a field. employee() copies those ids into a new Employee,
 * and add() saves one through Employees::save and returns its id. Tests that need more code-list
 * rows call addCity, addProvince or addLeader themselves.
 */
#pragma once

#include "data/Database.h"
#include "employees/Employee.h"

// Code lists and employees for the employee tests: one of each code list unless asked.
struct EmployeeFixture
{
    explicit EmployeeFixture(Database &db)
        : db(db)
    {
        // City and province are inserted first because addLeader writes the current city and
        // province ids into the leader's row.
        city = addCity(QStringLiteral("Montreal"));
        province = addProvince(QStringLiteral("Quebec"));
        position = int(db.insert(QStringLiteral("tblposition"),
                                 {{QStringLiteral("po_position"), QStringLiteral("North")}}));
        leader = addLeader(QStringLiteral("Tom"), QStringLiteral("Lead"));
        // The type codes are looked up, not inserted, so ft and pt name real types only when the
        // FT and PT rows are already in the database.
        ft = db.scalar(QStringLiteral("SELECT typ_emptypecode FROM tblEmpType WHERE typ_emptype='FT'"))
                 .toInt();
        pt = db.scalar(QStringLiteral("SELECT typ_emptypecode FROM tblEmpType WHERE typ_emptype='PT'"))
                 .toInt();
    }

    int addCity(const QString &name)
    {
        return int(db.insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), name}}));
    }
    int addProvince(const QString &name)
    {
        return int(db.insert(QStringLiteral("tblProvince"), {{QStringLiteral("pr_province"), name}}));
    }
    int addLeader(const QString &first, const QString &last, int active = 1)
    {
        return int(db.insert(QStringLiteral("tblteamleader"),
                             {{QStringLiteral("tl_firstname"), first},
                              {QStringLiteral("tl_lastname"), last},
                              {QStringLiteral("tl_cityid"), city},
                              {QStringLiteral("tl_provinceid"), province},
                              {QStringLiteral("tl_gender"), QStringLiteral("Male")},
                              {QStringLiteral("tl_Active"), active}}));
    }

    // A complete, valid employee in the fixture's code lists.
    Employee employee(const QString &first, const QString &last) const
    {
        Employee e;
        e.firstName = first;
        e.lastName = last;
        e.address = QStringLiteral("1 Main St");
        e.cityId = city;
        e.provinceId = province;
        e.postalCode = QStringLiteral("H2X 1Y4");
        e.telHome = QStringLiteral("(514)555-1234");
        e.telCell = QStringLiteral("(___)___-____");
        e.birthDate = QDate(1990, 5, 1);
        e.gender = QStringLiteral("Male");
        e.typeCode = ft;
        e.teamLeaderId = leader;
        e.positionId = position;
        e.hireDate = QDate(2020, 1, 6);
        e.consecutiveDays = 7;
        e.maxHoursPerWeek = 40;
        // The number is built from the last name, so employees with different last names get
        // different numbers; for example, Lee gives E-Lee.
        e.empNo = QStringLiteral("E-") + last;
        e.sickCode = QStringLiteral("S1");
        e.deptCode = QStringLiteral("D1");
        return e;
    }
    int add(const Employee &e) { return Employees::save(db, e); }
    int add(const QString &first, const QString &last) { return add(employee(first, last)); }

    Database &db;
    int city = 0;
    int province = 0;
    int position = 0;
    int leader = 0;
    int ft = 0;
    int pt = 0;
};
