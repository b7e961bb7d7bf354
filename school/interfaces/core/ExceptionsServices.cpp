/*
 * Gives the data-carrying service exceptions their constructors and their stream form. A
 * constructor formats the message and keeps the table's class, or the weeks in conflict, in
 * fields. Serialiser writes the base part first and then those fields, and Deserialiser must read
 * them back in the same order. A class read back passes through one shared check that it is a
 * table's.
 */
#include "school/interfaces/core/ExceptionsServices.h"

#include "database/XiObj.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "school/interfaces/core/Ressources.h"

namespace tessaron {

namespace {

// A table's class read from a stream; a class that is not a table's is a
// read error.
const TClasse* LireClasseXi(IFormatter* AFormatter) {
  const TClasse* LClasse = nullptr;
  AFormatter->LireClasse(LClasse);
  // Null is tested first because a null class is legitimate: an exception built from its message
  // alone has no class to write.
  if (LClasse && !LClasse->HeriteDe(TCustomXi::ClasseStatique()))
    throw EReadError(Charger(RS_ErreurLectureFlux));
  return LClasse;
}

// Called from the constructors' initialiser lists, before any body could test the pointer, so a
// null table is handled here.
const char16_t* NomClasseXi(const TCustomXi* ATableXi) {
  return ATableXi ? ATableXi->ClassName() : u"";
}

}  // namespace

EAmenagementDomaineFerie EAmenagementDomaineFerie::CreateAvecDomaine(
    const TypeDomaine& ADomaineConflit, UString AMsg) {
  EAmenagementDomaineFerie e(std::move(AMsg));
  // The domain is kept in its weekly form; DomaineConflit() builds a TypeDomaine from it again.
  e.FSemainesConflit = ADomaineConflit;
  return e;
}

void EAmenagementDomaineFerie::Serialiser(IFormatter* AFormatter,
                                          TCustomFormatSerialisation* AFormat) {
  EOperationNonApplicable::Serialiser(AFormatter, AFormat);
  AFormatter->Ecrire(FSemainesConflit);
}

void EAmenagementDomaineFerie::Deserialiser(IFormatter* AFormatter,
                                            TCustomFormatSerialisation* AFormat) {
  EOperationNonApplicable::Deserialiser(AFormatter, AFormat);
  AFormatter->Lire(FSemainesConflit);
}

// The table serves only during construction: its name goes into the message and its class into
// FClasseXi, which stays null without a table.
EContenuArticleAvecRefInvalide::EContenuArticleAvecRefInvalide(const TCustomXi* ATableXi)
    : EExceptionSerialisable(Format(RS_ArticleAvecReferencesInvalides, {NomClasseXi(ATableXi)})),
      FClasseXi(ATableXi ? &ATableXi->Classe() : nullptr) {}

void EContenuArticleAvecRefInvalide::Serialiser(IFormatter* AFormatter,
                                                TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireClasse(FClasseXi);
}

void EContenuArticleAvecRefInvalide::Deserialiser(IFormatter* AFormatter,
                                                  TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  FClasseXi = LireClasseXi(AFormatter);
}

// The number is kept even when the table is null. APrefixe has no field and survives only in the
// message: 42 and "Placer" end it with "42 invalide lors de : Placer".
EReferenceInvalide::EReferenceInvalide(const TCustomXi* ATableXi, uint32_t ANumero,
                                       UStringView APrefixe)
    : EExceptionSerialisable(
          Format(RS_ReferenceInvalide, {NomClasseXi(ATableXi), ANumero, APrefixe})),
      FClasseXi(ATableXi ? &ATableXi->Classe() : nullptr),
      FNumero(ANumero) {}

void EReferenceInvalide::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireClasse(FClasseXi);
  AFormatter->EcrireCardinal(FNumero);
}

void EReferenceInvalide::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  // The class precedes the number, as in Serialiser; swapping the two reads would misread both.
  FClasseXi = LireClasseXi(AFormatter);
  AFormatter->LireCardinal(FNumero);
}

// The list covers the header's classes without fields of their own as well as those above.
TS_DECLARER_CLASSE_SERIALISABLE(EArgumentInvalide);
TS_DECLARER_CLASSE_SERIALISABLE(EOperationNonApplicable);
TS_DECLARER_CLASSE_SERIALISABLE(EEtapeRefusee);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurAnormale);
TS_DECLARER_CLASSE_SERIALISABLE(EAmenagementDomaineFerie);
TS_DECLARER_CLASSE_SERIALISABLE(EContenuArticleAvecRefInvalide);
TS_DECLARER_CLASSE_SERIALISABLE(EReferenceInvalide);

}  // namespace tessaron
