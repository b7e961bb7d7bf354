// A small base for the tests of the pupils: the pupils' table with the
// logins, civilities, departments, countries, towns, addresses, exit
// regimes and national divisions it refers to, and stand-ins for the
// base's establishments and external files. The standard exit regime and
// the main establishment are made as the initial-records managers make
// them; every pupil that EleveEssai builds holds the one login for both
// mandatory logins.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::base_eleves_essai {

using base_sco_essai::TXiEssaiSco;

class TBaseElevesEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseElevesEssai, TBaseXi)
  TBaseElevesEssai() : TBaseXi(0) {}

  void CreerTables() override {
    Authentifiants = CreerNonCompte<TXiAuthentifiant>();
    Civilites = CreerNonCompte<TXiCivilite>();
    Departements = CreerNonCompte<TXiDepartement>();
    Pays = CreerNonCompte<TXiPays>();
    Villes = CreerNonCompte<TXiVille>(Departements);
    Coordonnees = CreerNonCompte<TXiCoordonnees>(nullptr, Departements, Pays, Villes);
    RegimesSortie = CreerNonCompte<TXiRegimeSortie>();
    DivisionsGEP = CreerNonCompte<TXiDivisionGEP>(nullptr, nullptr, nullptr);
    EtablissementsBase = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    FichiersExternes = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    TCiblesEleve c;
    c.Authentifiants = Authentifiants;
    c.Civilites = Civilites;
    c.Coordonnees = Coordonnees;
    c.DivisionsGEP = DivisionsGEP;
    c.EtablissementsBase = EtablissementsBase;
    c.FichiersExternes = FichiersExternes;
    c.Pays = Pays;
    c.RegimesSortie = RegimesSortie;
    c.Villes = Villes;
    c.NumeroRegimeSortieStandard = [this] { return RegimesSortie->RegimeVide(); };
    c.NumeroEtablissementPrincipal = [this] { return EtablissementPrincipal; };
    Eleves = CreerNonCompte<TXiEleve>(std::move(c));
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Authentifiants, Civilites, Departements, Pays, Villes, Coordonnees, RegimesSortie,
             DivisionsGEP, EtablissementsBase, FichiersExternes, Eleves})
      AjouterTable(t);
  }

  // The standard exit regime and the main establishment, as the initial
  // rows make them, and the login of the pupils.
  void CreerLignesInitiales() {
    TypeRegimeSortie r;
    RegimesSortie->InitialiserArticle(&r);
    RegimesSortie->SetRegimeVide(RegimesSortie->CreerArticle(r));
    base_sco_essai::TypeEssaiSco e;
    e.Nom = u"Principal";
    EtablissementPrincipal = EtablissementsBase->CreerArticle(e);
    Authentifiant = CreerAuthentifiant();
  }
  uint32_t CreerAuthentifiant() {
    TypeAuthentifiant a;
    Authentifiants->InitialiserArticle(&a);
    return Authentifiants->CreerArticle(a);
  }
  uint32_t CreerLigne(TXiEssaiSco* ATable, UStringView ANom) {
    base_sco_essai::TypeEssaiSco e;
    e.Nom = UString(ANom);
    return ATable->CreerArticle(e);
  }

  // A pupil record with its defaults and its two mandatory logins.
  TypeEleve EleveEssai(UStringView ANom, UStringView APrenom, TDateTime ADate = TDateTime()) {
    TypeEleve e;
    Eleves->InitialiserArticle(&e);
    e.Nom = UString(ANom);
    e.Prenom = UString(APrenom);
    e.InfoNaissance.Date = ADate;
    e.NumeroAuthentifiant = e.NumeroAuthentifiantENT = Authentifiant;
    return e;
  }
  uint32_t CreerEleve(TypeEleve AEleve) { return Eleves->CreerArticle(AEleve); }
  uint32_t CreerEleve(UStringView ANom, UStringView APrenom, TDateTime ADate = TDateTime()) {
    return CreerEleve(EleveEssai(ANom, APrenom, ADate));
  }

  TXiAuthentifiant* Authentifiants = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiDepartement* Departements = nullptr;
  TXiPays* Pays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiRegimeSortie* RegimesSortie = nullptr;
  TXiDivisionGEP* DivisionsGEP = nullptr;
  TXiEssaiSco* EtablissementsBase = nullptr;
  TXiEssaiSco* FichiersExternes = nullptr;
  TXiEleve* Eleves = nullptr;
  uint32_t EtablissementPrincipal = 0;
  uint32_t Authentifiant = 0;

 protected:
  ~TBaseElevesEssai() override = default;
};

// The base with its initial rows, freed at the end of its holder.
class TBaseElevesEssaiPossedee {
 public:
  TBaseElevesEssaiPossedee() : FBase(CreerNonCompte<TBaseElevesEssai>()) {
    FBase->CreerLignesInitiales();
  }
  ~TBaseElevesEssaiPossedee() { FBase->Detruire(); }
  TBaseElevesEssaiPossedee(const TBaseElevesEssaiPossedee&) = delete;
  TBaseElevesEssaiPossedee& operator=(const TBaseElevesEssaiPossedee&) = delete;
  TBaseElevesEssai* operator->() const { return FBase; }
  TBaseElevesEssai* get() const { return FBase; }

 private:
  TBaseElevesEssai* FBase;
};

inline TDateTime DateEssai(int32_t AAnnee, int32_t AMois, int32_t AJour) {
  return EncoderDate(AAnnee, AMois, AJour);
}

}  // namespace tessaron::base_eleves_essai
