#pragma once

#include "data/Database.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

class Prompter;

// A screen's criteria of any type that compares with ==, kept by value.
class CriteriaValue
{
public:
    CriteriaValue() = default;
    template<class Criteria>
    CriteriaValue(Criteria criteria) // NOLINT(google-explicit-constructor): a value of its own kind
        : m_value(std::make_shared<const Criteria>(std::move(criteria)))
        , m_type(&typeid(Criteria))
        , m_equal([](const void *a, const void *b) {
            return *static_cast<const Criteria *>(a) == *static_cast<const Criteria *>(b);
        })
    {
    }
    bool operator==(const CriteriaValue &other) const
    {
        return m_value && other.m_value && *m_type == *other.m_type && m_equal(m_value.get(), other.m_value.get());
    }

private:
    std::shared_ptr<const void> m_value;
    const std::type_info *m_type = nullptr;
    bool (*m_equal)(const void *, const void *) = nullptr;
};

// What a result screen's rows were read from: the data version taken just before its search,
// the criteria it ran with and, for a list that follows the clock, the minute it ran in. A
// screen that becomes active again searches only when one of them moved; otherwise the rows it
// shows are still what the search would give.
class ShownRows
{
public:
    // For rows whose data version is not known: the next activation searches again.
    static constexpr quint64 unknownVersion = ~quint64(0);

    bool current(Database &db, const CriteriaValue &criteria, const QDateTime &clockKey = {}) const
    {
        // The criteria first: the data version may cost a look at the database.
        return m_version != unknownVersion && m_criteria == criteria && m_clockKey == clockKey
            && db.dataVersion() == m_version;
    }
    // version: the database's data version read before the search ran.
    void readAt(quint64 version, const CriteriaValue &criteria, const QDateTime &clockKey = {})
    {
        m_version = version;
        m_criteria = criteria;
        m_clockKey = clockKey;
    }
    // The next activation searches again, whatever changed.
    void forget() { m_version = unknownVersion; }

private:
    CriteriaValue m_criteria;
    quint64 m_version = unknownVersion;
    QDateTime m_clockKey;
};

// A criteria screen's search to run again: with the criteria as they stand when it runs, or as
// they were searched once the criteria screen has been closed.
template<class Result>
struct RepeatableSearch
{
    std::function<CriteriaValue()> criteria; // as the search would use them now
    std::function<Result(Prompter &)> run;

    // The criteria as they stand; none for a search not given.
    CriteriaValue criteriaNow() const { return criteria ? criteria() : CriteriaValue(); }
};

// now() gives the criteria as they stand; run(prompter, criteria) searches with them.
template<class Now, class Run> auto repeatableSearch(Now now, Run run)
{
    using Result = decltype(run(std::declval<Prompter &>(), now()));
    return RepeatableSearch<Result> {[now] { return CriteriaValue(now()); },
                                     [now, run](Prompter &quiet) { return run(quiet, now()); }};
}
