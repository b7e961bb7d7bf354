// What a SOAP port type is made of, as the WSDL writes it: its operations
// with their parameters and result, and the types they carry (simple types
// by their xsd name, described records, enumerations and arrays). Generated
// port types give theirs (DescriptionPortSoap_<I>, tools/generer_interfaces.py);
// DescriptionTypeSoap<T> in web/ValeursSoapDecrites.h describes a type.
#pragma once

#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct TDescriptionTypeSoap {
  enum TypeGenre { dtSimple, dtRecord, dtEnumeration, dtTableau };
  TypeGenre Genre = dtSimple;
  // The xsd name of a simple type, else the type's name ("ArrayOf" + the
  // items' name for an array).
  UString Nom;
  struct TChamp {
    UString Nom;
    const TDescriptionTypeSoap* Type;
  };
  std::vector<TChamp> Champs;                      // a record's fields, in order
  std::vector<UString> Valeurs;                    // an enumeration's value names
  const TDescriptionTypeSoap* Elements = nullptr;  // an array's items
};

struct TParametreSoapDecrit {
  UString Nom;
  const TDescriptionTypeSoap* Type;
};

struct TOperationSoapDecrite {
  UString Nom;
  std::vector<TParametreSoapDecrit> Parametres;
  const TDescriptionTypeSoap* Resultat = nullptr;  // nil: no result
  UString Droit;                                   // empty: none declared
};

struct TDescriptionPortSoap {
  UString Interface;  // "ISWEtatServeur"
  UString Espace;     // "urn:…-Port" + short name
  UString NomCourt;   // "EtatServeur"
  std::vector<TOperationSoapDecrite> Operations;
};

}  // namespace tessaron
