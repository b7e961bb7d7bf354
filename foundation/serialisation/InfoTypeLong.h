// Records of more members than one Boost.Describe list takes (52): the
// members are given as two lists, described as one in declaration order.
// Use at namespace scope, after the struct:
//   TS_DECRIRE_RECORD_LONG(TypeLong, (A, B, ...), (Z1, Z2, ...))
#pragma once

#include <boost/describe/class.hpp>

#include "foundation/serialisation/InfoType.h"

#define TS_DECRIRE_RECORD_LONG(TNom, Membres1, Membres2)                                    \
  static_assert(std::is_class<TNom>::value, "TS_DECRIRE_RECORD_LONG: a record");            \
  BOOST_DESCRIBE_MAYBE_UNUSED BOOST_DESCRIBE_BASES_(TNom)                                   \
  BOOST_DESCRIBE_MAYBE_UNUSED inline auto boost_public_member_descriptor_fn(TNom**) {       \
    return boost::describe::detail::member_descriptor_fn_impl<boost::describe::mod_public>( \
        0 BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_MEMBER_IMPL,                            \
                                     TNom BOOST_DESCRIBE_PP_UNPACK Membres1)                \
            BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_MEMBER_IMPL,                          \
                                       TNom BOOST_DESCRIBE_PP_UNPACK Membres2));            \
  }                                                                                         \
  BOOST_DESCRIBE_MAYBE_UNUSED BOOST_DESCRIBE_PROTECTED_MEMBERS_(TNom)                       \
  BOOST_DESCRIBE_MAYBE_UNUSED BOOST_DESCRIBE_PRIVATE_MEMBERS_(TNom) inline const char16_t*  \
  NomTypeDecrit(TNom*) {                                                                    \
    return u## #TNom;                                                                       \
  }
