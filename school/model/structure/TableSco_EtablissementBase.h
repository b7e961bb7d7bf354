// The establishments whose timetable this base holds: one principal row,
// which cannot be deleted (advisory: PeutSupprimer), and any number of
// secondary ones, each pointing at its establishment and its default letter
// header, with the data of the national synchronisation and of the exports.
//
// The synchronisation's password and certificate are enciphered with a key
// stored beside them, a form the peers read: dumps print both masked, and
// they are never traced.
#pragma once

#include <cstdint>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/Type_ExportationSocleEnt.h"

namespace tessaron {

enum TypeRangEtablissement : uint8_t { Et_Principal, Et_Secondaire };
TS_DECRIRE_ENUM(TypeRangEtablissement, Et_Principal, Et_Secondaire)

enum TypeOrigineConstruction : uint8_t { OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE };
TS_DECRIRE_ENUM(TypeOrigineConstruction, OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE)

struct TypeEtablissementBase {
  uint32_t Ident = 0;
  TypeRangEtablissement Rang = Et_Principal;  // one principal row
  uint32_t NumeroEtablissement = 0;
  bool Sensible = false;
  TDateTime DateFichiersSconet = 0;
  UString NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  std::vector<uint8_t> CertificatSynchroSconetChiffre;
  TypeMotDePasseChiffre MotDePasseSynchroSconet;
  UString ReferenceClient;
  TypeOrigineConstruction OrigineConstruction = OC_NouvelleBase;
  UString CheminExportationMalvero;
  UString NumeroHebergement;
  uint32_t NumeroEnteteParDefaut = 0;
  TypeExportationSocleEnt ExportationSocleENT;
};
TS_DECRIRE_RECORD(TypeEtablissementBase,
                  (Ident, Rang, NumeroEtablissement, Sensible, DateFichiersSconet, NumeroRNESconet,
                   AnneeScolaireSconet, CertificatSynchroSconetChiffre, MotDePasseSynchroSconet,
                   ReferenceClient, OrigineConstruction, CheminExportationMalvero,
                   NumeroHebergement, NumeroEnteteParDefaut, ExportationSocleENT))

class TXiEtablissementBase_Base : public TXiSco<TypeEtablissementBase> {
 public:
  TS_CLASSE(TXiEtablissementBase_Base, TXiSco<TypeEtablissementBase>)
  // The references' targets (none: not checked); both refuse 0.
  TXiEtablissementBase_Base(TXiEntete* AEntetes, TXiEtablissement* AEtablissements);
  void DeclarerReferencements() override;
  // The mode of a row in the index of ranks.
  virtual TypeModeIndexation FiltreIndexRang(
      const TypeEtablissementBase& AEnregistrement) const = 0;

  TIndexComparaison_* IndexRang() const { return FIndexRang; }
  TIndexComparaison_* IndexEnteteParDefaut() const { return FIndexEnteteParDefaut; }
  TIndexComparaison_* IndexEtablissement() const { return FIndexEtablissement; }
  TXiEntete* Entetes() const { return FEntetes; }

 protected:
  ~TXiEtablissementBase_Base() override = default;

 private:
  TXiEntete* FEntetes;
  TXiEtablissement* FEtablissements;
  TIndexComparaison_* FIndexRang;
  TIndexComparaison_* FIndexEnteteParDefaut;
  TIndexComparaison_* FIndexEtablissement;
};

class TXiEtablissementBase : public TXiEtablissementBase_Base {
 public:
  TS_CLASSE(TXiEtablissementBase, TXiEtablissementBase_Base)
  TXiEtablissementBase(TXiEntete* AEntetes, TXiEtablissement* AEtablissements)
      : TXiEtablissementBase_Base(AEntetes, AEtablissements) {}

  // Not sensitive, a new base, the header table's default header.
  void ValeursParDefaut(TypeEtablissementBase& AEnregistrement) override;
  // The principal row is unique; the secondary rows are indexed, not
  // unique.
  TypeModeIndexation FiltreIndexRang(const TypeEtablissementBase& AEnregistrement) const override;
  // False for the principal row.
  bool PeutSupprimer(uint32_t ANumero) override;

  // The row of that rank; 0 when none, and for Et_Secondaire.
  uint32_t GetNumeroParRang(TypeRangEtablissement ARang);
  uint32_t GetNumeroEtablissementPrincipal() { return GetNumeroParRang(Et_Principal); }
  std::vector<uint32_t> ListerParEnteteParDefaut(uint32_t AEntete);
  // The establishment of row ANumero; 0 when absent.
  uint32_t GetNumeroEtablissement(uint32_t ANumero) const;
  // More than one row.
  bool EstMultiEtablissement() const { return NbArticles() > 1; }

 protected:
  ~TXiEtablissementBase() override = default;
};

}  // namespace tessaron
