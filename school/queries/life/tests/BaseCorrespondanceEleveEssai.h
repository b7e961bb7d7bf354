// A small base for the matching of incoming pupils: the pupils' table with
// the logins, addresses and medical files it refers to (the three purged of
// their unreferenced rows), and the pupil query object over it, its other
// tables none. Every pupil that EleveEssai builds holds the one login.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/queries/life/RequetesEleve.h"
#include "valeurs/GenreRessource.h"

namespace tessaron::base_correspondance_eleve_essai {

class TBaseCorrespondanceEleveEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseCorrespondanceEleveEssai, TBaseXi)
  TBaseCorrespondanceEleveEssai() : TBaseXi(0) {}

  void CreerTables() override {
    Authentifiants = CreerNonCompte<TXiAuthentifiant>();
    Coordonnees = CreerNonCompte<TXiCoordonnees>();
    DossiersMedicaux = CreerNonCompte<TXiDossierMedical>();
    TCiblesEleve c;
    c.Authentifiants = Authentifiants;
    c.Coordonnees = Coordonnees;
    c.DossiersMedicaux = DossiersMedicaux;
    Eleves = CreerNonCompte<TXiEleve>(c);
    AjouterTable(Authentifiants);
    AjouterTable(Coordonnees);
    AjouterTable(DossiersMedicaux);
    AjouterTable(Eleves);
  }
  void CreerRequetes() override {
    RequetesEleve = CreerNonCompte<TRequetesEleve>(nullptr, nullptr, Eleves, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr, nullptr);
    AjouterRequetes(RequetesEleve);
  }
  std::vector<const TClasse*> TablesAPurger() override {
    return {&TXiAuthentifiant::ClasseStatique(), &TXiCoordonnees::ClasseStatique(),
            &TXiDossierMedical::ClasseStatique()};
  }

  // A login for the pupils, created once.
  uint32_t Authentifiant() {
    if (FAuthentifiant == 0) {
      TypeAuthentifiant a;
      Authentifiants->InitialiserArticle(&a);
      FAuthentifiant = Authentifiants->CreerArticle(a);
    }
    return FAuthentifiant;
  }

  // A pupil record with its two mandatory logins; ADate 0: no birth date.
  TypeEleve EleveEssai(UStringView ANom, UStringView APrenom, TDateTime ADate = TDateTime()) {
    TypeEleve e;
    Eleves->InitialiserArticle(&e);
    e.Nom = UString(ANom);
    e.Prenom = UString(APrenom);
    e.InfoNaissance.Date = ADate;
    e.NumeroAuthentifiant = e.NumeroAuthentifiantENT = Authentifiant();
    return e;
  }
  uint32_t CreerEleve(TypeEleve AEleve) { return Eleves->CreerArticle(AEleve); }
  uint32_t CreerEleve(UStringView ANom, UStringView APrenom, TDateTime ADate = TDateTime()) {
    return CreerEleve(EleveEssai(ANom, APrenom, ADate));
  }

  TXiAuthentifiant* Authentifiants = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiDossierMedical* DossiersMedicaux = nullptr;
  TXiEleve* Eleves = nullptr;
  TRequetesEleve* RequetesEleve = nullptr;  // freed with the base

 protected:
  ~TBaseCorrespondanceEleveEssai() override = default;

 private:
  uint32_t FAuthentifiant = 0;
};

// The base, freed at the end of its holder.
class TBaseCorrespondanceElevePossedee {
 public:
  TBaseCorrespondanceElevePossedee() : FBase(CreerNonCompte<TBaseCorrespondanceEleveEssai>()) {}
  ~TBaseCorrespondanceElevePossedee() { FBase->Detruire(); }
  TBaseCorrespondanceElevePossedee(const TBaseCorrespondanceElevePossedee&) = delete;
  TBaseCorrespondanceElevePossedee& operator=(const TBaseCorrespondanceElevePossedee&) = delete;
  TBaseCorrespondanceEleveEssai* operator->() const { return FBase; }
  TBaseCorrespondanceEleveEssai* get() const { return FBase; }

 private:
  TBaseCorrespondanceEleveEssai* FBase;
};

inline TDateTime NaissanceEssai(int32_t AAnnee, int32_t AMois, int32_t AJour) {
  return EncoderDate(AAnnee, AMois, AJour);
}

}  // namespace tessaron::base_correspondance_eleve_essai
