// The responsibles of the national pupil database as received, kept in
// memory only beside the school's own responsibles. The record has no
// Ident: the table has no Ident index and finds a copy by its identity
// (Nom, Prenoms, Adresse1, NumeroCivilite), unique. A new copy holds no
// private identifier (0xFFFFFFFF). The address, contacts and identifiers
// are personal: the dumps of the rows mask them.
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeResponsableGEP {
  UString Nom;
  UString Prenoms;
  UString Adresse1;
  UString Adresse2;
  UString Adresse3;
  UString Adresse4;
  UString CodePostal;
  UString Ville;
  UString Departement;
  uint32_t NumeroVille = 0;  // 0: the town was not recognised
  uint32_t NumeroPays = 0;
  UString Email;
  UString Telephone;
  UString TelephonePortable;
  UString AutreTelephone;
  uint32_t NumeroCivilite = 0;
  bool AvecSMS = false;
  uint32_t NumeroSituation = 0;
  uint32_t NumeroProfession = 0;
  bool AdressePrivee = false;
  uint32_t IdPrv = 0;  // 0xFFFFFFFF: none
  uint32_t IdentSconet = 0;
};
TS_DECRIRE_RECORD(TypeResponsableGEP,
                  (Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville,
                   Departement, NumeroVille, NumeroPays, Email, Telephone, TelephonePortable,
                   AutreTelephone, NumeroCivilite, AvecSMS, NumeroSituation, NumeroProfession,
                   AdressePrivee, IdPrv, IdentSconet))

class TXiResponsableGEP_Base : public TXiSco<TypeResponsableGEP> {
 public:
  TS_CLASSE(TXiResponsableGEP_Base, TXiSco<TypeResponsableGEP>)
  // The references' targets (none: not checked).
  TXiResponsableGEP_Base(TXiClientServeur_* ACivilites, TXiClientServeur_* APays,
                         TXiClientServeur_* AProfessions, TXiClientServeur_* ASituations,
                         TXiClientServeur_* AVilles);
  // Every reference may be 0.
  void DeclarerReferencements() override;
  int32_t GenreIndexIdent() const override { return 0; }

  // First index: (Nom, Prenoms, Adresse1, NumeroCivilite) unique, texts by the French
  // collation without regard to case.
  TIndexComparaison_* IndexIdentite() const { return FIndexIdentite; }

 protected:
  ~TXiResponsableGEP_Base() override = default;

  // The copies whose field AChamp holds AValeur, by the index AIndex.
  TCardinalDynArray ListerAvec(TIndexComparaison_* AIndex, uint32_t TypeResponsableGEP::*AChamp,
                               uint32_t AValeur);

  TXiClientServeur_* FCivilites;
  TXiClientServeur_* FPays;
  TXiClientServeur_* FProfessions;
  TXiClientServeur_* FSituations;
  TXiClientServeur_* FVilles;
  TIndexComparaison_* FIndexIdentite;
  TIndexComparaison_* FIndexCivilite;
  TIndexComparaison_* FIndexIdentSconet;
  TIndexComparaison_* FIndexPays;
  TIndexComparaison_* FIndexProfession;
  TIndexComparaison_* FIndexSituation;
  TIndexComparaison_* FIndexVille;
};

class TXiResponsableGEP : public TXiResponsableGEP_Base {
 public:
  TS_CLASSE(TXiResponsableGEP, TXiResponsableGEP_Base)
  explicit TXiResponsableGEP(TXiClientServeur_* ACivilites = nullptr,
                             TXiClientServeur_* APays = nullptr,
                             TXiClientServeur_* AProfessions = nullptr,
                             TXiClientServeur_* ASituations = nullptr,
                             TXiClientServeur_* AVilles = nullptr);

  // The cleared record without private identifier.
  void ValeursParDefaut(TypeResponsableGEP& AEnregistrement) override;

  // The copy of exactly this identity (case ignored, accents count); 0
  // when none.
  uint32_t TrouverParIdentiteExacte(UStringView ANom, UStringView APrenoms, uint32_t ACivilite,
                                    UStringView AAdresse1);
  // Not tolerant: TrouverParIdentiteExacte. Tolerant: only the first entry
  // of the identity index at or after the texts through US-ASCII and the
  // civility, when its texts do not differ from the given ones
  // (TextesDifferents) and its civility is ACivilite; 0 otherwise.
  uint32_t TrouverParIdentite(UStringView ANom, UStringView APrenoms, bool ATolerant,
                              uint32_t ACivilite, UStringView AAdresse1);
  // The two texts, each trimmed of its blanks and control characters,
  // differ with case and accents ignored.
  static bool TextesDifferents(UStringView A, UStringView B);

  TCardinalDynArray ListerParCivilite(uint32_t ACivilite);
  TCardinalDynArray ListerParPays(uint32_t APays);
  TCardinalDynArray ListerParProfession(uint32_t AProfession);
  TCardinalDynArray ListerParSituation(uint32_t ASituation);
  TCardinalDynArray ListerParVille(uint32_t AVille);

 protected:
  ~TXiResponsableGEP() override = default;
};

}  // namespace tessaron
