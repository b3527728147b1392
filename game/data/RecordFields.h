#pragma once

#include <string_view>

// A configuration record declares its fields once, as a list macro of X(Type, name[, default]) entries.
// CV_RECORD_FIELDS turns the list into the members (each with its default) and into VisitFields, which
// calls visit(key, member pointer) for every field in declaration order; the table reader matches JSON keys
// against it, so a field added to the list is read without another line anywhere. A record derived from
// another one lists only its own fields; its VisitFields visits the base's first.
#define CV_RECORD_MEMBER(Type, name, ...) Type name{__VA_ARGS__};
#define CV_RECORD_VISIT(Type, name, ...) visit(std::string_view(#name), &Self::name);

#define CV_RECORD_FIELDS(Self_, LIST)                                                                        \
    LIST(CV_RECORD_MEMBER)                                                                                   \
    template <typename Visit> static void VisitFields(Visit&& visit)                                         \
    {                                                                                                        \
        using Self = Self_;                                                                                  \
        LIST(CV_RECORD_VISIT)                                                                                \
    }

#define CV_DERIVED_RECORD_FIELDS(Self_, Base_, LIST)                                                         \
    LIST(CV_RECORD_MEMBER)                                                                                   \
    template <typename Visit> static void VisitFields(Visit&& visit)                                         \
    {                                                                                                        \
        Base_::VisitFields(visit);                                                                           \
        using Self = Self_;                                                                                  \
        LIST(CV_RECORD_VISIT)                                                                                \
    }
