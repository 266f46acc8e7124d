// Days of the Gregorian calendar.
#pragma once

#include <iterator>

namespace voxmod {

// It need not exist: the page-count log reads dates from a file that anyone may have changed.
struct Date {
  int year;
  int month;
  int day;
};

constexpr bool IsLeapYear(int year) {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

constexpr int DaysInYear(int year) {
  return IsLeapYear(year) ? 366 : 365;
}

// From 1. A month that does not exist counts as the very start of the year.
constexpr int GetDayOfYear(const Date& date) {
  constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  constexpr int kMarch = 3;
  const int leapDay = IsLeapYear(date.year) && date.month >= kMarch ? 1 : 0;
  if (date.month < 1 || date.month > std::ssize(kDaysBeforeMonth)) return leapDay;
  return kDaysBeforeMonth[date.month - 1] + date.day + leapDay;
}

}  // namespace voxmod
