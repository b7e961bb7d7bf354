// The pupils of the national pupil database as received (the copies that the
// import compares with the school's own pupils and merges): identity, birth,
// current and previous schooling, class copy, address copy, entry and exit,
// identifiers. A copy's name, first name and birth date are unique in the
// table. A new copy takes the standard exit regime and the base's principal
// establishment. The national number, the birth and the identifiers are
// personal: the dumps of the rows mask them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

struct TypeInfoAnneeEnCoursGEP {
  uint32_t NumeroMEFGEP = 0;
  bool Redoublant = false;
  uint32_t NumeroRegimeEleve = 0;
  uint32_t NumeroRegimeSortie = 0;
  uint32_t NumeroStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
};
TS_DECRIRE_RECORD(TypeInfoAnneeEnCoursGEP,
                  (NumeroMEFGEP, Redoublant, NumeroRegimeEleve, NumeroRegimeSortie,
                   NumeroStatutEleve, DateDebutScolarite, DateFinScolarite))

struct TypeInfoAnneePrecedenteGEP {
  uint32_t NumeroMEFGEP = 0;
  UString NomClasse;
  uint32_t NumeroEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeInfoAnneePrecedenteGEP, (NumeroMEFGEP, NomClasse, NumeroEtablissement))

// NumeroCoordonneesMemoire, ATraiter and IdentSconet live in memory only:
// the stored form neither reads nor writes them.
struct TypeEleveGEP {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  UString Prenom2;
  UString Prenom3;
  UString NumeroDansEtablissement;
  UString NumeroNational;
  TypeInfoNaissance InfoNaissance;
  TypeInfoAnneeEnCoursGEP InfoAnneeEnCours;
  TypeInfoAnneePrecedenteGEP InfoAnneePrecedente;
  uint32_t NumeroDivision = 0;
  uint32_t NumeroCoordonneesMemoire = 0;
  uint32_t NumeroProvenance = 0;
  uint32_t NumeroMotifDeSortie = 0;
  TDateTime DateEntreeEtablissement = 0;
  TDateTime DateSortieEtablissement = 0;
  bool ATraiter = false;
  bool AdhesionTransport = false;
  uint32_t IdPrv = 0;
  uint32_t IdentSconet = 0;
  uint32_t NumeroEtablissementBase = 0;
  TDateTime DateModifSconet = 0;
};
TS_DECRIRE_RECORD(TypeEleveGEP,
                  (Ident, Nom, Prenom, Prenom2, Prenom3, NumeroDansEtablissement, NumeroNational,
                   InfoNaissance, InfoAnneeEnCours, InfoAnneePrecedente, NumeroDivision,
                   NumeroCoordonneesMemoire, NumeroProvenance, NumeroMotifDeSortie,
                   DateEntreeEtablissement, DateSortieEtablissement, ATraiter, AdhesionTransport,
                   IdPrv, IdentSconet, NumeroEtablissementBase, DateModifSconet))

// The tables a pupil copy refers to (none: not checked), and the numbers a
// new copy takes (none: 0).
struct TCiblesEleveGEP {
  TXiClientServeur_* CoordonneesMemoire = nullptr;
  TXiClientServeur_* DivisionsGEP = nullptr;
  TXiClientServeur_* Etablissements = nullptr;
  TXiClientServeur_* EtablissementsBase = nullptr;
  TXiClientServeur_* MEFGEP = nullptr;
  TXiClientServeur_* MotifsDeSortie = nullptr;
  TXiClientServeur_* Pays = nullptr;
  TXiClientServeur_* Provenances = nullptr;
  TXiClientServeur_* RegimesEleve = nullptr;
  TXiClientServeur_* RegimesSortie = nullptr;
  TXiClientServeur_* StatutsEleve = nullptr;
  TXiClientServeur_* Villes = nullptr;
  std::function<uint32_t()> NumeroRegimeStandard;
  std::function<uint32_t()> NumeroEtablissementPrincipal;
};

class TXiEleveGEP_Base : public TXiSco<TypeEleveGEP> {
 public:
  TS_CLASSE(TXiEleveGEP_Base, TXiSco<TypeEleveGEP>)
  // The ranks of the indexes, in their declaration order: 1 (Nom, Prenom,
  // InfoNaissance.Date) unique, every other one non-unique on one field.
  enum TypeRangIndex : uint8_t {
    IndexNomPrenomDate = 1,
    IndexNumeroDansEtablissement,
    IndexNumeroNational,
    IndexEtablissementBase,
    IndexIdentSconet,
    IndexCoordonneesMemoire,
    IndexDivision,
    IndexEtablissementPrecedent,
    IndexMEFGEP,
    IndexMEFGEPPrecedent,
    IndexMotifDeSortie,
    IndexPaysNaissance,
    IndexPaysNationalite,
    IndexProvenance,
    IndexRegimeEleve,
    IndexRegimeSortie,
    IndexStatutEleve,
    IndexVilleNaissance
  };
  static constexpr size_t NbIndex = IndexVilleNaissance;

  explicit TXiEleveGEP_Base(TCiblesEleveGEP ACibles);
  // Required: the base establishment and the exit regime; the others may
  // be 0.
  void DeclarerReferencements() override;

  const TCiblesEleveGEP& Cibles() const { return FCibles; }
  // 0 for a rank out of range.
  TIndexComparaison_* Index(size_t ARang) const {
    return ARang >= 1 && ARang <= NbIndex ? FIndex[ARang - 1] : nullptr;
  }

 protected:
  ~TXiEleveGEP_Base() override = default;

  // The copies whose one-field index of rank ARang holds AValeur, in index
  // order.
  TCardinalDynArray ListerParRang(TypeRangIndex ARang, uint32_t AValeur);

  TCiblesEleveGEP FCibles;

 private:
  std::array<TIndexComparaison_*, NbIndex> FIndex{};
};

class TXiEleveGEP : public TXiEleveGEP_Base {
 public:
  TS_CLASSE(TXiEleveGEP, TXiEleveGEP_Base)
  explicit TXiEleveGEP(TCiblesEleveGEP ACibles = {});

  // The cleared record with the standard exit regime and the principal
  // establishment.
  void ValeursParDefaut(TypeEleveGEP& AEnregistrement) override;

  // The copy of exactly these name, first name and birth date (case
  // ignored, accents count); 0 when none.
  uint32_t TrouverParNomPrenomEtDateNaissance(UStringView ANom, UStringView APrenom,
                                              TDateTime ADate);

  TCardinalDynArray ListerParEtablissementBase(uint32_t ANumero) {
    return ListerParRang(IndexEtablissementBase, ANumero);
  }
  TCardinalDynArray ListerParCoordonneesMemoire(uint32_t ANumero) {
    return ListerParRang(IndexCoordonneesMemoire, ANumero);
  }
  TCardinalDynArray ListerParDivision(uint32_t ANumero) {
    return ListerParRang(IndexDivision, ANumero);
  }
  TCardinalDynArray ListerParMEFGEP(uint32_t ANumero) {
    return ListerParRang(IndexMEFGEP, ANumero);
  }
  TCardinalDynArray ListerParMEFGEPAnneePrecedente(uint32_t ANumero) {
    return ListerParRang(IndexMEFGEPPrecedent, ANumero);
  }
  TCardinalDynArray ListerParMotifDeSortie(uint32_t ANumero) {
    return ListerParRang(IndexMotifDeSortie, ANumero);
  }
  TCardinalDynArray ListerParPaysNaissance(uint32_t ANumero) {
    return ListerParRang(IndexPaysNaissance, ANumero);
  }
  TCardinalDynArray ListerParPaysNationalite(uint32_t ANumero) {
    return ListerParRang(IndexPaysNationalite, ANumero);
  }
  TCardinalDynArray ListerParProvenance(uint32_t ANumero) {
    return ListerParRang(IndexProvenance, ANumero);
  }
  TCardinalDynArray ListerParRegimeEleve(uint32_t ANumero) {
    return ListerParRang(IndexRegimeEleve, ANumero);
  }
  TCardinalDynArray ListerParRegimeSortie(uint32_t ANumero) {
    return ListerParRang(IndexRegimeSortie, ANumero);
  }
  TCardinalDynArray ListerParStatutEleve(uint32_t ANumero) {
    return ListerParRang(IndexStatutEleve, ANumero);
  }
  TCardinalDynArray ListerParVilleNaissance(uint32_t ANumero) {
    return ListerParRang(IndexVilleNaissance, ANumero);
  }

 protected:
  ~TXiEleveGEP() override = default;
};

}  // namespace tessaron
