// A school base for the tests of the subject, weighting, modality and post
// tables: those tables, the forecast parameters with their defaults, and
// generic tables standing for the competence pillars, the disciplines and
// the staging modalities that they refer to.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteAffectation.h"
#include "school/model/structure/TableSco_ModaliteService.h"
#include "school/model/structure/TableSco_NatureSupport.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/model/structure/TableSco_SurMatiere.h"
#include "school/model/structure/tests/BaseScoEssai.h"
#include "school/model/timetable/TableSco_LibelleCours.h"

namespace tessaron::base_matieres_essai {

using base_sco_essai::TXiEssaiSco;

// Assembles the subject, weighting, modality and post tables in one base, with one-column tables
// where they refer to something outside the tests. CreerTables builds the forecast parameters
// first, then the tables from the referred-to towards the referring, and adds them to the base.
// The row helpers share one path: initialise a record, set the fields given, create it and return
// its number, which can then serve as a reference in another row.
// CreerArticlesInitiauxMatieresEssai uses them to fill a new base and tells the tables which rows
// play a special role.
class TBaseMatieresEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseMatieresEssai, TBaseXi)
  TBaseMatieresEssai() : TBaseXi(0) {}
  void CreerTables() override {
    // Created and given its defaults before the subject table, whose constructor takes its address
    // below.
    Previsionnel = Nouveau<TParametresPrevisionnel>(true);
    Previsionnel->InitialiserValeursParDefaut();
    Piliers = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Disciplines = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    ModalitesGEP = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    // The order from here follows the references: pillars before meta-subjects, meta-subjects and
    // disciplines before subjects, subjects before sub-subjects. Moving a line above one it
    // depends on would pass a null pointer to the constructor.
    MetaMatieres = CreerNonCompte<TXiMetaMatiere>(Piliers);
    Matieres = CreerNonCompte<TXiMatiere>(Previsionnel.get(), Disciplines, MetaMatieres);
    SousMatieres = CreerNonCompte<TXiSousMatiere>(Matieres);
    SurMatieres = CreerNonCompte<TXiSurMatiere>();
    LibellesCours = CreerNonCompte<TXiLibelleCours>();
    Ponderations = CreerNonCompte<TXiPonderation>();
    Modalites = CreerNonCompte<TXiModalite>(ModalitesGEP);
    ModalitesAffectation = CreerNonCompte<TXiModaliteAffectation>();
    ModalitesService = CreerNonCompte<TXiModaliteService>();
    NaturesSupport = CreerNonCompte<TXiNatureSupport>();
    // Previsionnel is absent because it is a parameters object, not a table.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Piliers, Disciplines, ModalitesGEP, MetaMatieres, Matieres, SousMatieres, SurMatieres,
             LibellesCours, Ponderations, Modalites, ModalitesAffectation, ModalitesService,
             NaturesSupport})
      AjouterTable(t);
  }

  // Held by IPtr, unlike the tables below, which are plain pointers and stay null until
  // CreerTables has run.
  IPtr<TParametresPrevisionnel> Previsionnel;
  TXiEssaiSco* Piliers = nullptr;
  TXiEssaiSco* Disciplines = nullptr;
  TXiEssaiSco* ModalitesGEP = nullptr;
  TXiMetaMatiere* MetaMatieres = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiSousMatiere* SousMatieres = nullptr;
  TXiSurMatiere* SurMatieres = nullptr;
  TXiLibelleCours* LibellesCours = nullptr;
  TXiPonderation* Ponderations = nullptr;
  TXiModalite* Modalites = nullptr;
  TXiModaliteAffectation* ModalitesAffectation = nullptr;
  TXiModaliteService* ModalitesService = nullptr;
  TXiNatureSupport* NaturesSupport = nullptr;

 protected:
  // Protected so that the base ends through Detruire, as the guard does, and not by a direct
  // delete.
  ~TBaseMatieresEssai() override = default;
};

// The base, freed at the end of the test.
class TBaseMatieresEssaiPossedee {
 public:
  TBaseMatieresEssaiPossedee() : FBase(CreerNonCompte<TBaseMatieresEssai>()) {}
  ~TBaseMatieresEssaiPossedee() { FBase->Detruire(); }
  // Two guards on one base would each call Detruire on it.
  TBaseMatieresEssaiPossedee(const TBaseMatieresEssaiPossedee&) = delete;
  TBaseMatieresEssaiPossedee& operator=(const TBaseMatieresEssaiPossedee&) = delete;
  TBaseMatieresEssai* operator->() const { return FBase; }
  // For functions that take the base itself, such as CreerArticlesInitiauxMatieresEssai. The
  // pointer must not be used once the guard has gone.
  TBaseMatieresEssai* get() const { return FBase; }

 private:
  TBaseMatieresEssai* FBase;
};

// Sets the short label and the origin; LibelleLong keeps what InitialiserArticle left in it. The
// predefined rows need both labels and are therefore filled by hand further down.
inline uint32_t MetaMatiereEssai(TXiMetaMatiere* ATable, UStringView ALibelle,
                                 TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
  TypeMetaMatiere r;
  ATable->InitialiserArticle(&r);
  r.Libelle = UString(ALibelle);
  r.OrigineCreation = AOrigine;
  return ATable->CreerArticle(r);
}

// By default the subject has the user origin and a meta-subject number of 0. To attach it to a
// meta-subject, pass the number returned by MetaMatiereEssai.
inline uint32_t MatiereEssai(TXiMatiere* ATable, UStringView ALibelle, UStringView ACode,
                             TypeOrigineCreationMatiere AOrigine = OCMa_Utilisateur,
                             uint32_t AMetaMatiere = 0) {
  TypeMatiere r;
  ATable->InitialiserArticle(&r);
  r.Libelle = UString(ALibelle);
  r.Code = UString(ACode);
  r.OrigineCreation = AOrigine;
  r.NumeroMetaMatiere = AMetaMatiere;
  return ATable->CreerArticle(r);
}

// The parent subject must be created first, since AMatiere is its row number.
inline uint32_t SousMatiereEssai(TXiSousMatiere* ATable, uint32_t AMatiere, UStringView ALibelle) {
  TypeSousMatiere r;
  ATable->InitialiserArticle(&r);
  r.NumeroMatiereMere = AMatiere;
  r.Libelle = UString(ALibelle);
  return ATable->CreerArticle(r);
}

// The two terms go into the record as given, with no reduction and no check for zero: 60 and 60
// are passed on as 60/60, not 1/1.
inline uint32_t PonderationEssai(TXiPonderation* ATable, double ANumerateur, double ADenominateur) {
  TypePonderation r;
  ATable->InitialiserArticle(&r);
  r.Numerateur = ANumerateur;
  r.Denominateur = ADenominateur;
  return ATable->CreerArticle(r);
}

// Takes a code and an origin; any other field of the record stays as InitialiserArticle left it.
inline uint32_t ModaliteEssai(TXiModalite* ATable, UStringView ACode,
                              TypeOrigineCreationModalite AOrigine = OCMod_Utilisateur) {
  TypeModalite r;
  ATable->InitialiserArticle(&r);
  r.Code = UString(ACode);
  r.OrigineCreation = AOrigine;
  return ATable->CreerArticle(r);
}

// A row of one of the tables whose record is (Ident, OrigineCreation,
// Libelle): course labels and the three post tables.
template <class TTable, class TOrigine>
uint32_t LigneLibelleEssai(TTable* ATable, UStringView ALibelle, TOrigine AOrigine) {
  // The record type comes from the table, so one body serves several tables. The origin keeps its
  // own enumeration type, and passing one that belongs to another table does not compile unless it
  // converts.
  typename TTable::TypeEnregistrement r;
  ATable->InitialiserArticle(&r);
  r.Libelle = UString(ALibelle);
  r.OrigineCreation = AOrigine;
  return ATable->CreerArticle(r);
}

// The predefined rows of a new base, found or created and registered as the
// initial-records managers do.
struct TArticlesInitiauxMatieresEssai {
  // A number stays 0 until the function below has created its row.
  uint32_t MatiereVide = 0;
  uint32_t PonderationDefaut = 0;    // 60/60
  uint32_t PonderationProtegee = 0;  // 50/60
  uint32_t ModaliteVide = 0;
  uint32_t ModaliteCG = 0;
};

// Rows are created directly, without first looking for existing ones, so call this once, on a base
// that has just been created. A second call would attempt the same rows again.
inline TArticlesInitiauxMatieresEssai CreerArticlesInitiauxMatieresEssai(
    TBaseMatieresEssai* ABase) {
  TArticlesInitiauxMatieresEssai r;
  // One row for each entry of the predefined list, with both labels loaded from their text
  // resources through the pointers in the entry.
  for (const TMetaMatierePredefinie& m : KMetaMatieresPredefinies) {
    TypeMetaMatiere x;
    ABase->MetaMatieres->InitialiserArticle(&x);
    x.OrigineCreation = m.Origine;
    x.Libelle = Charger(*m.Libelle);
    x.LibelleLong = Charger(*m.LibelleLong);
    ABase->MetaMatieres->CreerArticle(x);
  }
  // The empty subject has neither label nor code; its origin OCMa_Vide tells it apart. Its number
  // is known only after creation, which is why the table is told of it in a second step.
  r.MatiereVide = MatiereEssai(ABase->Matieres, u"", u"", OCMa_Vide);
  ABase->Matieres->SetNumeroMatiereVide(r.MatiereVide);
  LigneLibelleEssai(ABase->LibellesCours, Charger(RS_LibelleCoursGeneral), OCLC_Pre_General);
  LigneLibelleEssai(ABase->LibellesCours, Charger(RS_LibelleCoursTD), OCLC_Pre_TD);
  LigneLibelleEssai(ABase->LibellesCours, Charger(RS_LibelleCoursTP), OCLC_Pre_TP);
  r.PonderationDefaut = PonderationEssai(ABase->Ponderations, 60, 60);
  // The two weightings are registered differently: 60/60 becomes the default, while 50/60 is added
  // to the protected numbers.
  ABase->Ponderations->SetNumeroPonderationParDefaut(r.PonderationDefaut);
  r.PonderationProtegee = PonderationEssai(ABase->Ponderations, 50, 60);
  ABase->Ponderations->AjouterNumeroProtege(r.PonderationProtegee);
  r.ModaliteVide = ModaliteEssai(ABase->Modalites, u"", OCMod_Vide);
  r.ModaliteCG = ModaliteEssai(ABase->Modalites, Charger(RS_CodeModaliteCG), OCMod_Pre_CG);
  // Both modalities exist by now, so their real numbers can be handed to the table; calling these
  // setters earlier would register 0.
  ABase->Modalites->SetNumeroModaliteVide(r.ModaliteVide);
  ABase->Modalites->SetNumeroModaliteCG(r.ModaliteCG);
  // The three post tables take their rows from the predefined lists, so an entry added to a list
  // appears here with no change to this code.
  for (const auto& p : KModaliteAffectationPredefinis)
    LigneLibelleEssai(ABase->ModalitesAffectation, Charger(*p.Libelle), p.Origine);
  for (const auto& p : KModaliteServicePredefinis)
    LigneLibelleEssai(ABase->ModalitesService, Charger(*p.Libelle), p.Origine);
  for (const auto& p : KNatureSupportPredefinis)
    LigneLibelleEssai(ABase->NaturesSupport, Charger(*p.Libelle), p.Origine);
  // Holds the numbers of the subject, weighting and modality rows only. Those of the
  // meta-subjects, course labels and post rows are not kept, and a test that needs one has to look
  // it up in its table.
  return r;
}

}  // namespace tessaron::base_matieres_essai
