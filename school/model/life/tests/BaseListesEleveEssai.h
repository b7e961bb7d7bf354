// A base for the tests of the pupils' reference lists and medical files:
// those tables, with the grants' relation to a generic table standing for
// the pupils and the medical relation to its files and items, each given
// its targets as the school base gives them.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::base_listes_eleve_essai {

using base_sco_essai::TXiEssaiSco;

class TBaseListesEleveEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseListesEleveEssai, TBaseXi)
  TBaseListesEleveEssai() : TBaseXi(0) {}
  void CreerTables() override {
    Ajouter(AnneesPrecedentes = CreerNonCompte<TXiAnneePrecedente>());
    Ajouter(Bourses = CreerNonCompte<TXiBourse>());
    Ajouter(CompagniesAssurance = CreerNonCompte<TXiCompagnieAssurance>());
    Ajouter(DossiersMedicaux = CreerNonCompte<TXiDossierMedical>());
    Ajouter(InfosMedicales = CreerNonCompte<TXiInfoMedicale>());
    Ajouter(MotifsDeSortie = CreerNonCompte<TXiMotifDeSortie>());
    Ajouter(Mutuelles = CreerNonCompte<TXiMutuelle>());
    Ajouter(Provenances = CreerNonCompte<TXiProvenance>());
    Ajouter(RaisonsNonCotisation = CreerNonCompte<TXiRaisonNonCotisationMutuelle>());
    Ajouter(RegimesEleve = CreerNonCompte<TXiRegimeEleve>());
    Ajouter(RegimesSortie = CreerNonCompte<TXiRegimeSortie>());
    Ajouter(RelationsDossierInfo =
                CreerNonCompte<TXiRelationDossierInfoMedical>(DossiersMedicaux, InfosMedicales));
    Ajouter(StatutsEleve = CreerNonCompte<TXiStatutEleve>());
    Ajouter(Eleves = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    Ajouter(RelationsBourseEleve = CreerNonCompte<TXiRelationBourseEleve>(Bourses, Eleves));
  }

  TXiAnneePrecedente* AnneesPrecedentes = nullptr;
  TXiBourse* Bourses = nullptr;
  TXiCompagnieAssurance* CompagniesAssurance = nullptr;
  TXiDossierMedical* DossiersMedicaux = nullptr;
  TXiInfoMedicale* InfosMedicales = nullptr;
  TXiMotifDeSortie* MotifsDeSortie = nullptr;
  TXiMutuelle* Mutuelles = nullptr;
  TXiProvenance* Provenances = nullptr;
  TXiRaisonNonCotisationMutuelle* RaisonsNonCotisation = nullptr;
  TXiRegimeEleve* RegimesEleve = nullptr;
  TXiRegimeSortie* RegimesSortie = nullptr;
  TXiRelationDossierInfoMedical* RelationsDossierInfo = nullptr;
  TXiStatutEleve* StatutsEleve = nullptr;
  TXiEssaiSco* Eleves = nullptr;
  TXiRelationBourseEleve* RelationsBourseEleve = nullptr;

 protected:
  ~TBaseListesEleveEssai() override = default;

 private:
  void Ajouter(TXiClientServeur_* ATable) { AjouterTable(ATable); }
};

// The base, freed at the end of the test.
class TBaseListesEleveEssaiPossedee {
 public:
  TBaseListesEleveEssaiPossedee() : FBase(CreerNonCompte<TBaseListesEleveEssai>()) {}
  ~TBaseListesEleveEssaiPossedee() { FBase->Detruire(); }
  TBaseListesEleveEssaiPossedee(const TBaseListesEleveEssaiPossedee&) = delete;
  TBaseListesEleveEssaiPossedee& operator=(const TBaseListesEleveEssaiPossedee&) = delete;
  TBaseListesEleveEssai* operator->() const { return FBase; }
  TBaseListesEleveEssai* get() const { return FBase; }

 private:
  TBaseListesEleveEssai* FBase;
};

// A row of the table, cleared, then filled by AFiller.
template <class T, class F>
uint32_t LigneEssai(TXiSco<T>* ATable, F AFiller) {
  T r;
  ATable->InitialiserArticle(&r);
  AFiller(r);
  return ATable->CreerArticle(r);
}

}  // namespace tessaron::base_listes_eleve_essai
