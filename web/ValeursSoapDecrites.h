// SOAP values of described types: records (TS_DECRIRE_RECORD) as records of
// their fields by name, enumerations (TS_DECRIRE_ENUM) as their value names,
// dynamic arrays (std::vector) as arrays, and the simple types the engine
// reads. What the generated port types call for parameters and results beyond
// the simple types. Reading checks every value and raises EFauteSoap.
#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "web/DescriptionSoap.h"
#include "web/MoteurSoap.h"
// After the engine: InfoType.h for the wrappers below.
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

namespace detail_soap {

template <class T>
struct EstVecteur : std::false_type {};
template <class T>
struct EstVecteur<std::vector<T>> : std::true_type {};

template <class T>
using MembresPublics = boost::describe::describe_members<T, boost::describe::mod_public>;

// Only the names of described enumerators and records: nested, their types
// must be found by argument-dependent lookup of NomTypeDecrit.
template <class T>
const char16_t* NomDecritSoap() {
  return NomTypeDecrit(static_cast<T*>(nullptr));
}

}  // namespace detail_soap

// The xsd types with no C++ scalar of their own: bytes as base64Binary, a
// time of day (fraction of a day, read and written to the second) as time.
// Described as records only for the invocable interfaces' type descriptions;
// on the wire they are simple values, as is TypeBooleenSoap below.
// KValeurSimpleSoap marks them for whatever describes types for a WSDL.
struct TypeOctetsSoap {
  static constexpr bool KValeurSimpleSoap = true;
  std::vector<uint8_t> Octets;
};
TS_DECRIRE_RECORD(TypeOctetsSoap, (Octets))
struct TypeHeureSoap {
  static constexpr bool KValeurSimpleSoap = true;
  double Fraction = 0;
};
TS_DECRIRE_RECORD(TypeHeureSoap, (Fraction))
// A boolean item of an array (std::vector<bool> has no description).
struct TypeBooleenSoap {
  static constexpr bool KValeurSimpleSoap = true;
  bool Valeur = false;
};
TS_DECRIRE_RECORD(TypeBooleenSoap, (Valeur))

// The SOAP type name of T: the xsd name of a simple type, the described name
// of a record or an enumeration.
template <class T>
UString NomTypeSoap() {
  if constexpr (std::is_same_v<T, int32_t>)
    return u"int";
  else if constexpr (std::is_same_v<T, uint32_t>)
    return u"unsignedInt";
  else if constexpr (std::is_same_v<T, uint16_t>)
    return u"unsignedShort";
  else if constexpr (std::is_same_v<T, uint8_t>)
    return u"unsignedByte";
  else if constexpr (std::is_same_v<T, bool>)
    return u"boolean";
  else if constexpr (std::is_same_v<T, double>)
    return u"double";
  else if constexpr (std::is_same_v<T, UString>)
    return u"string";
  else if constexpr (std::is_same_v<T, TDateTime>)
    return u"dateTime";
  else if constexpr (std::is_same_v<T, TypeOctetsSoap>)
    return u"base64Binary";
  else if constexpr (std::is_same_v<T, TypeHeureSoap>)
    return u"time";
  else if constexpr (std::is_same_v<T, TypeBooleenSoap>)
    return u"boolean";
  else if constexpr (boost::describe::has_describe_enumerators<T>::value ||
                     boost::describe::has_describe_members<T>::value)
    return detail_soap::NomDecritSoap<T>();
  else
    static_assert(sizeof(T) == 0, "array items are simple, records or enumerations");
}

template <class T>
T LireValeurSoap(const TValeurSoap& AValeur);

template <class T>
TValeurSoap EcrireValeurSoap(const T& AValeur) {
  if constexpr (std::is_same_v<T, int32_t>) {
    return TValeurSoap::Entier(AValeur);
  } else if constexpr (std::is_same_v<T, uint32_t> || std::is_same_v<T, uint16_t>) {
    return TValeurSoap::Simple(NomTypeSoap<T>(), U(std::to_string(AValeur)));
  } else if constexpr (std::is_same_v<T, bool>) {
    return TValeurSoap::Booleen(AValeur);
  } else if constexpr (std::is_same_v<T, double>) {
    return TValeurSoap::Double(AValeur);
  } else if constexpr (std::is_same_v<T, UString>) {
    return TValeurSoap::Chaine(AValeur);
  } else if constexpr (std::is_same_v<T, TDateTime>) {
    return TValeurSoap::DateTime(AValeur);
  } else if constexpr (std::is_same_v<T, TypeOctetsSoap>) {
    return TValeurSoap::Base64Binary(std::string_view(
        reinterpret_cast<const char*>(AValeur.Octets.data()), AValeur.Octets.size()));
  } else if constexpr (std::is_same_v<T, TypeBooleenSoap>) {
    return TValeurSoap::Booleen(AValeur.Valeur);
  } else if constexpr (std::is_same_v<T, TypeHeureSoap>) {
    // Rounded to the second, within the day.
    const int64_t LSecondes = static_cast<int64_t>(std::llround(AValeur.Fraction * 86400)) % 86400;
    const int64_t s = LSecondes < 0 ? LSecondes + 86400 : LSecondes;
    char t[16];
    std::snprintf(t, sizeof t, "%02d:%02d:%02d", static_cast<int>(s / 3600),
                  static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
    return TValeurSoap::Simple(u"time", U(t));
  } else if constexpr (detail_soap::EstVecteur<T>::value) {
    TValeurSoap r = TValeurSoap::Tableau(NomTypeSoap<typename T::value_type>());
    r.Elements.reserve(AValeur.size());
    for (const auto& e : AValeur) r.Ajouter(EcrireValeurSoap<typename T::value_type>(e));
    return r;
  } else if constexpr (boost::describe::has_describe_enumerators<T>::value) {
    UString LTexte;
    bool LTrouve = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto D) {
      if (!LTrouve && D.value == AValeur) {
        LTexte = U(D.name);
        LTrouve = true;
      }
    });
    // A value outside the enumeration has no name to travel by.
    if (!LTrouve)
      throw EFauteSoap(u"Valeur d'énumération inconnue : " + NomTypeSoap<T>() + u" " +
                       U(std::to_string(static_cast<int64_t>(AValeur))));
    return TValeurSoap::Simple(NomTypeSoap<T>(), std::move(LTexte));
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    TValeurSoap r = TValeurSoap::Record(NomTypeSoap<T>());
    boost::mp11::mp_for_each<detail_soap::MembresPublics<T>>([&](auto D) {
      using TChamp = std::remove_cvref_t<decltype(AValeur.*D.pointer)>;
      r.Ajouter(U(D.name), EcrireValeurSoap<TChamp>(AValeur.*D.pointer));
    });
    return r;
  } else {
    static_assert(sizeof(T) == 0, "type not carried by SOAP");
  }
}

template <class T>
T LireValeurSoap(const TValeurSoap& AValeur) {
  if constexpr (std::is_same_v<T, int32_t>) {
    return AValeur.LireInt();
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    return AValeur.LireUnsignedInt();
  } else if constexpr (std::is_same_v<T, uint16_t>) {
    return AValeur.LireUnsignedShort();
  } else if constexpr (std::is_same_v<T, bool>) {
    return AValeur.LireBoolean();
  } else if constexpr (std::is_same_v<T, double>) {
    return AValeur.LireDouble();
  } else if constexpr (std::is_same_v<T, UString>) {
    return AValeur.LireChaine();
  } else if constexpr (std::is_same_v<T, TDateTime>) {
    return AValeur.LireDateTime();
  } else if constexpr (std::is_same_v<T, TypeOctetsSoap>) {
    const std::string LOctets = AValeur.LireBase64Binary();
    return TypeOctetsSoap{std::vector<uint8_t>(LOctets.begin(), LOctets.end())};
  } else if constexpr (std::is_same_v<T, TypeHeureSoap>) {
    return TypeHeureSoap{AValeur.LireTime()};
  } else if constexpr (std::is_same_v<T, TypeBooleenSoap>) {
    return TypeBooleenSoap{AValeur.LireBoolean()};
  } else if constexpr (detail_soap::EstVecteur<T>::value) {
    // Nil is the empty array.
    if (AValeur.Genre == TValeurSoap::vsNul) return {};
    if (AValeur.Genre != TValeurSoap::vsTableau) throw EFauteSoap(u"Tableau attendu");
    T r;
    r.reserve(AValeur.Elements.size());
    for (const TValeurSoap& e : AValeur.Elements)
      r.push_back(LireValeurSoap<typename T::value_type>(e));
    return r;
  } else if constexpr (boost::describe::has_describe_enumerators<T>::value) {
    std::vector<UString> LNoms;
    std::vector<T> LValeurs;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto D) {
      LNoms.push_back(U(D.name));
      LValeurs.push_back(D.value);
    });
    return LValeurs[static_cast<size_t>(AValeur.LireEnumeration(LNoms))];
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    // A record without fields comes as an empty element or as nil.
    if constexpr (boost::mp11::mp_empty<detail_soap::MembresPublics<T>>::value)
      if (AValeur.Genre == TValeurSoap::vsNul ||
          (AValeur.Genre == TValeurSoap::vsSimple && AValeur.Texte.empty()))
        return T{};
    if (AValeur.Genre != TValeurSoap::vsRecord)
      throw EFauteSoap(u"Record attendu : " + NomTypeSoap<T>());
    T r{};
    boost::mp11::mp_for_each<detail_soap::MembresPublics<T>>([&](auto D) {
      using TChamp = std::remove_cvref_t<decltype(r.*D.pointer)>;
      r.*D.pointer = LireValeurSoap<TChamp>(AValeur.Champ(U(D.name)));
    });
    return r;
  } else {
    static_assert(sizeof(T) == 0, "type not carried by SOAP");
  }
}

// The description of T for the WSDL: one object per type, made on first use
// (main thread, as the registration that asks for it).
template <class T>
const TDescriptionTypeSoap& DescriptionTypeSoap() {
  static const TDescriptionTypeSoap* const LDescription = [] {
    auto* d = new TDescriptionTypeSoap;
    if constexpr (detail_soap::EstVecteur<T>::value) {
      d->Genre = TDescriptionTypeSoap::dtTableau;
      d->Elements = &DescriptionTypeSoap<typename T::value_type>();
      d->Nom = u"ArrayOf" + d->Elements->Nom;
    } else if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      d->Genre = TDescriptionTypeSoap::dtEnumeration;
      d->Nom = NomTypeSoap<T>();
      boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
          [&](auto D) { d->Valeurs.push_back(U(D.name)); });
    } else if constexpr (requires { T::KValeurSimpleSoap; }) {
      d->Nom = NomTypeSoap<T>();
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
      d->Genre = TDescriptionTypeSoap::dtRecord;
      d->Nom = NomTypeSoap<T>();
      boost::mp11::mp_for_each<detail_soap::MembresPublics<T>>([&](auto D) {
        using TChamp = std::remove_cvref_t<decltype(std::declval<T&>().*D.pointer)>;
        d->Champs.push_back({U(D.name), &DescriptionTypeSoap<TChamp>()});
      });
    } else {
      d->Nom = NomTypeSoap<T>();
    }
    return d;
  }();
  return *LDescription;
}

}  // namespace tessaron
