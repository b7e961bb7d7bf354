// A school base for the tests of the school tables, until the school base
// itself exists: the tables built so far, created in CreerTables and bound
// (references) by TBaseXi's second phase; the predefined rows that the
// initial-records managers will find or create; and a generic table whose
// index and references the test chooses.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace tessaron::base_sco_essai {

class TBaseScoEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseScoEssai, TBaseXi)
  TBaseScoEssai() : TBaseXi(0) {}
  void CreerTables() override {
    Alternances = CreerNonCompte<TXiAlternance>();
    Calendriers = CreerNonCompte<TXiCalendrier>();
    Periodes = CreerNonCompte<TXiPeriodeCalendrier>();
    Relations = CreerNonCompte<TXiRelationAlternancePeriodeCalendrierCalendrier>(
        Alternances, Calendriers, Periodes);
    AjouterTable(Alternances);
    AjouterTable(Calendriers);
    AjouterTable(Periodes);
    AjouterTable(Relations);
  }

  TXiAlternance* Alternances = nullptr;
  TXiCalendrier* Calendriers = nullptr;
  TXiPeriodeCalendrier* Periodes = nullptr;
  TXiRelationAlternancePeriodeCalendrierCalendrier* Relations = nullptr;

 protected:
  ~TBaseScoEssai() override = default;
};

// The base, freed at the end of the test.
class TBaseScoEssaiPossedee {
 public:
  TBaseScoEssaiPossedee() : FBase(CreerNonCompte<TBaseScoEssai>()) {}
  ~TBaseScoEssaiPossedee() { FBase->Detruire(); }
  TBaseScoEssaiPossedee(const TBaseScoEssaiPossedee&) = delete;
  TBaseScoEssaiPossedee& operator=(const TBaseScoEssaiPossedee&) = delete;
  TBaseScoEssai* operator->() const { return FBase; }
  TBaseScoEssai* get() const { return FBase; }

 private:
  TBaseScoEssai* FBase;
};

inline TypeDomaine SemainesEssai(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

inline uint32_t AlternanceEssai(TXiAlternance* ATable, const char16_t* ACode,
                                TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur) {
  TypeAlternance r;
  ATable->InitialiserArticle(&r);
  r.OrigineCreation = AOrigine;
  r.Code = ACode;
  return ATable->CreerArticle(r);
}

inline uint32_t CalendrierEssai(TXiCalendrier* ATable, const char16_t* ALibelle,
                                TypeModeleCalendrier AModele, uint32_t ARang) {
  TypeCalendrier r;
  ATable->InitialiserArticle(&r);
  r.Libelle = ALibelle;
  r.ModeleCalendrier = AModele;
  r.Rang = ARang;
  return ATable->CreerArticle(r);
}

inline uint32_t PeriodeEssai(TXiPeriodeCalendrier* ATable, const char16_t* ALibelle,
                             const TypeDomaine& ADomaine,
                             TypeOrigineCreationPeriodeCalendrier AOrigine = OCPC_Utilisateur) {
  TypePeriodeCalendrier r;
  ATable->InitialiserArticle(&r);
  r.Libelle = ALibelle;
  r.DomainePeriode = ADomaine;
  r.OrigineCreation = AOrigine;
  return ATable->CreerArticle(r);
}

inline uint32_t RelationEssai(TXiRelationAlternancePeriodeCalendrierCalendrier* ATable,
                              uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier,
                              TypeOrigineCreationRAPCC AOrigine = OCRAPCC_Utilisateur) {
  TypeRelationAlternancePeriodeCalendrierCalendrier r;
  ATable->InitialiserArticle(&r);
  r.OrigineCreation = AOrigine;
  r.NumeroAlternance = AAlternance;
  r.NumeroPeriodeCalendrier = APeriode;
  r.NumeroCalendrier = ACalendrier;
  return ATable->CreerArticle(r);
}

// The predefined rows of a new base, registered with their tables as the
// initial-records managers do: the empty, "H", "Q", "Q1" and "Q2"
// alternations, the whole-year period, and the relation of the empty
// alternation with the whole-year period.
struct TArticlesInitiauxEssai {
  uint32_t AlternanceVide = 0;
  uint32_t AlternanceH = 0;
  uint32_t AlternanceQ = 0;
  uint32_t AlternanceQ1 = 0;
  uint32_t AlternanceQ2 = 0;
  uint32_t AnneeComplete = 0;
  uint32_t RelationVide = 0;
};

inline TArticlesInitiauxEssai CreerArticlesInitiauxEssai(TBaseScoEssai* ABase,
                                                         uint32_t ANombreSemaines = 36) {
  TArticlesInitiauxEssai r;
  const TypeDomaine LAnnee = SemainesEssai(1, 52);
  const uint32_t LQuinzaine = (ANombreSemaines + 1) / 2;
  struct TAlternanceInitiale {
    TypeOrigineCreationAlternance Origine;
    UString Code;
    uint32_t Numerateur;
    TypeChoixFrequencePlace Choix;
    TypeDomaine Domaine;
    uint32_t* Numero;
  };
  const TAlternanceInitiale LAlternances[] = {
      {OCA_Vide, u"", 0, CChoixFrequenceH, TypeDomaine(), &r.AlternanceVide},
      {OCA_Pre_H, Charger(RS_CodeAlternanceH), ANombreSemaines, CChoixFrequenceH, LAnnee,
       &r.AlternanceH},
      {OCA_Pre_Q, Charger(RS_CodeAlternanceQ), LQuinzaine, CChoixFrequenceQZ, LAnnee,
       &r.AlternanceQ},
      {OCA_Pre_Q1, Charger(RS_CodeAlternanceQ1), LQuinzaine, CChoixFrequenceQZ1, LAnnee,
       &r.AlternanceQ1},
      {OCA_Pre_Q2, Charger(RS_CodeAlternanceQ2), LQuinzaine, CChoixFrequenceQZ2, LAnnee,
       &r.AlternanceQ2},
  };
  for (const auto& a : LAlternances) {
    TypeAlternance x;
    ABase->Alternances->InitialiserArticle(&x);
    x.OrigineCreation = a.Origine;
    x.Code = a.Code;
    x.Numerateur = a.Numerateur;
    x.ChoixFrequence = a.Choix;
    x.DomaineAlternance = a.Domaine;
    *a.Numero = ABase->Alternances->CreerArticle(x);
    ABase->Alternances->SetNumeroStd(a.Origine, *a.Numero);
  }
  r.AnneeComplete = PeriodeEssai(ABase->Periodes, Charger(RS_LibellePeriodeAnneeComplete).c_str(),
                                 LAnnee, OCPC_Pre_AnneeComplete);
  ABase->Periodes->SetNumeroAnneeComplete(r.AnneeComplete);
  r.RelationVide =
      RelationEssai(ABase->Relations, r.AlternanceVide, r.AnneeComplete, 0, OCRAPCC_Vide);
  ABase->Relations->SetNumeroRelationVide(r.RelationVide);
  return r;
}

// A generic table: a record with its Ident, a text, a reference field and
// a field that has no comparer; its index fields and its references are
// those the test gives.
struct TypeEssaiSco {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroAlternance = 0;
  std::vector<uint32_t> Numeros;
};
TS_DECRIRE_RECORD(TypeEssaiSco, (Ident, Nom, NumeroAlternance, Numeros))

class TXiEssaiSco : public TXiSco<TypeEssaiSco> {
 public:
  TS_CLASSE(TXiEssaiSco, TXiSco<TypeEssaiSco>)
  explicit TXiEssaiSco(const std::vector<UString>& AChampsIndex) {
    CreerIndex(false, AChampsIndex);
  }

 protected:
  ~TXiEssaiSco() override = default;
};

}  // namespace tessaron::base_sco_essai
