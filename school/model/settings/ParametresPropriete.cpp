// The base properties: description, random identifier, unstored values.
#include "school/model/settings/ParametresPropriete.h"

#include <utility>

#include "database/NombreAleatoire.h"
#include "foundation/serialisation/MethodesValeurs.h"

namespace tessaron {

namespace {

using GP = TypeGenreParametre;

// Keeps the base properties in two groups that travel by different paths. The five values in the
// table below are read and written by number through LireChamp and EcrireChamp, the overrides that
// serve TParametresDecrits. The other five have no number: their setters pass through
// ModifierNonStocke, and SerialiserDerivees and DeserialiserDerivees carry them as a fixed
// sequence. Defaults draw a new identifier from a replaceable random source shared by the whole
// program.
const TypeDescriptionParametre CParametresPropriete[] = {
    {TParametresPropriete::NoIdentificateurBase,
     u"IdentificateurBase",
     GP::Cardinal,
     {},
     false,
     u"PARIDENTIFICATEUR"},
    {TParametresPropriete::NoProfesseurProprietaire, u"ProfesseurProprietaire", GP::Cardinal},
    {TParametresPropriete::NoDateDerniereMAJSMS, u"DateDerniereMAJSMS", GP::DateTime},
    {TParametresPropriete::NoDateReceptCNIL, u"DateReceptCNIL", GP::DateTime},
    {TParametresPropriete::NoDateCNIL, u"DateCNIL", GP::DateTime},
};

// The function-local static is built on first use, so a guard created during static initialisation
// already finds it. An empty function means that NombreAleatoire is used.
std::function<uint32_t()>& SourceAleatoirePropriete() {
  static std::function<uint32_t()> LSource;
  return LSource;
}

uint32_t TirerIdentificateurPropriete() {
  const auto& s = SourceAleatoirePropriete();
  // The modulus is 65535, so a draw of 65534 stays as it is, 65535 becomes 0 and 65536 becomes 1.
  return (s ? s() : NombreAleatoire()) % (TParametresPropriete::CIdentificateurMax + 1);
}

}  // namespace

// The exchange installs the new source and keeps the previous one in a single step. Nested guards
// must therefore be destroyed in reverse order of creation, or an older source ends up installed.
TSourceAleatoirePropriete::TSourceAleatoirePropriete(std::function<uint32_t()> ASource)
    : FAncienne(std::exchange(SourceAleatoirePropriete(), std::move(ASource))) {}

TSourceAleatoirePropriete::~TSourceAleatoirePropriete() {
  SourceAleatoirePropriete() = std::move(FAncienne);
}

const TypeDescriptionJeu& TParametresPropriete::DescriptionPropriete() {
  static const TypeDescriptionJeu LDescription{CParametresPropriete};
  return LDescription;
}

void TParametresPropriete::InitialiserValeursParDefaut() {
  // Fields are assigned directly, so nothing here compares or notifies, and each call draws
  // another identifier.
  FIdentificateurBase = TirerIdentificateurPropriete();
  FDateDerniereMAJSMS = 0.0;
  FDateDerniereModification = 0.0;
  FCarteIdentite.clear();
}

template <class T>
void TParametresPropriete::ModifierNonStocke(T& AChamp, const T& AValeur) {
  if (AChamp == AValeur) return;
  // The snapshot must precede the assignment, otherwise a rollback would bring back the new value.
  // An equal value has already returned, so it takes no snapshot.
  DebuterModification();
  AChamp = AValeur;
}

void TParametresPropriete::SetDateDerniereModification(TDateTime A) {
  ModifierNonStocke(FDateDerniereModification.Valeur, A.Valeur);
}
void TParametresPropriete::SetCarteIdentite(const UString& A) {
  ModifierNonStocke(FCarteIdentite, A);
}
void TParametresPropriete::SetTypeLecteur(int32_t A) {
  ModifierNonStocke(FTypeLecteur, A);
}
void TParametresPropriete::SetNomSystemeBase(const UString& A) {
  ModifierNonStocke(FNomSystemeBase, A);
}
void TParametresPropriete::SetFlagSysteme(uint32_t A) {
  ModifierNonStocke(FFlagSysteme, A);
}

// The type returned must match the kind in the table: uint32_t for Cardinal, the raw double for
// DateTime.
TypeValeurParametre TParametresPropriete::LireChamp(int32_t ANumero, const int32_t*) const {
  switch (ANumero) {
    case NoIdentificateurBase:
      return FIdentificateurBase;
    case NoProfesseurProprietaire:
      return FProfesseurProprietaire;
    case NoDateDerniereMAJSMS:
      return FDateDerniereMAJSMS.Valeur;
    case NoDateReceptCNIL:
      return FDateReceptCNIL.Valeur;
    case NoDateCNIL:
      return FDateCNIL.Valeur;
    default:
      return false;
  }
}

void TParametresPropriete::EcrireChamp(int32_t ANumero, const int32_t*,
                                       const TypeValeurParametre& v) {
  // std::get throws std::bad_variant_access when the value holds another type, and the field then
  // keeps its old value. An unknown number is ignored.
  switch (ANumero) {
    case NoIdentificateurBase:
      FIdentificateurBase = std::get<uint32_t>(v);
      break;
    case NoProfesseurProprietaire:
      FProfesseurProprietaire = std::get<uint32_t>(v);
      break;
    case NoDateDerniereMAJSMS:
      FDateDerniereMAJSMS = std::get<double>(v);
      break;
    case NoDateReceptCNIL:
      FDateReceptCNIL = std::get<double>(v);
      break;
    case NoDateCNIL:
      FDateCNIL = std::get<double>(v);
      break;
    default:
      break;
  }
}

void TParametresPropriete::SerialiserDerivees(IFormatter* f, TCustomFormatSerialisation* s) {
  // The values are written one after the other without a number, so this order must stay the same
  // as in DeserialiserDerivees.
  TMethodesDateTime::Serialiser(FDateDerniereModification, f, s);
  TMethodesString::Serialiser(FCarteIdentite, f, s);
  TMethodesInteger::Serialiser(FTypeLecteur, f, s);
  TMethodesString::Serialiser(FNomSystemeBase, f, s);
  TMethodesCardinal::Serialiser(FFlagSysteme, f, s);
}

void TParametresPropriete::DeserialiserDerivees(IFormatter* f, TCustomFormatSerialisation* s) {
  // All five values are read into locals before the first field changes, so an exception during
  // reading leaves the fields as they were.
  const TDateTime LDate = TMethodesDateTime::Deserialiser(f, s);
  UString LCarte = TMethodesString::Deserialiser(f, s);
  const int32_t LLecteur = TMethodesInteger::Deserialiser(f, s);
  UString LNom = TMethodesString::Deserialiser(f, s);
  const uint32_t LFlag = TMethodesCardinal::Deserialiser(f, s);
  FDateDerniereModification = LDate;
  FCarteIdentite = std::move(LCarte);
  FTypeLecteur = LLecteur;
  FNomSystemeBase = std::move(LNom);
  FFlagSysteme = LFlag;
}

}  // namespace tessaron
