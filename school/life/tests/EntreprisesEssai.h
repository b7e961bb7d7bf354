// A host company with two masters and an offer, made through the services,
// for the tests of companies, masters and offers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "school/interfaces/life/ServiceSco_Entreprise.h"
#include "school/interfaces/life/ServiceSco_MaitreDeStage.h"
#include "school/interfaces/life/ServiceSco_Metier.h"
#include "school/interfaces/life/ServiceSco_OffreDeStage.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/life/TableSco_Entreprise.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/life/TableSco_OffreDeStage.h"
#include "school/model/life/TableSco_RelationEntrepriseMetier.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TableSco_TypeDeStage.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TablesScoAuthentifiants.h"

namespace tessaron {
namespace essai_entreprises {

class TEntreprisesEssai : public essai_vie_scolaire::TVieScolaireEssai {
 public:
  TEntreprisesEssai() {
    Entreprises()->Creer(u"Garage du Port", Garage);
    Maitres()->Creer(Garage, u"Martin", u"Paul", Martin);
    Maitres()->Creer(Garage, u"Durand", u"Anne", Durand);
    TypeTypeDeStage t;
    Base->XiTypeDeStage()->ValeursParDefaut(t);
    t.Libelle = u"Observation";
    TypeDeStage = Base->XiTypeDeStage()->CreerArticle(t);
    Sujet = CreerSujet(u"Mécanique");
    Offres()->Creer(Garage, TypeDeStage, Sujet, Offre);
  }
  IPtr<IServiceEntreprise> Entreprises() { return Service<IServiceEntreprise>(); }
  IPtr<IServiceMaitreDeStage> Maitres() { return Service<IServiceMaitreDeStage>(); }
  IPtr<IServiceOffreDeStage> Offres() { return Service<IServiceOffreDeStage>(); }
  IPtr<IServiceMetier> Metiers() { return Service<IServiceMetier>(); }

  const TypeEntreprise& Entreprise(uint32_t n) { return Base->XiEntreprise()->Article(n); }
  const TypeMaitreDeStage& Maitre(uint32_t n) { return Base->XiMaitreDeStage()->Article(n); }
  const TypeCoordonnees& Coordonnees(uint32_t n) { return Base->XiCoordonnees()->Article(n); }
  bool AuthentifiantExiste(uint32_t n) {
    return n != 0 && Base->XiAuthentifiant()->ArticleExiste(n);
  }
  const TypeAuthentifiant& Authentifiant(uint32_t n) { return Base->XiAuthentifiant()->Article(n); }

  uint32_t CreerSujet(const UString& ALibelle) {
    TypeSujetDeStage s;
    Base->XiSujetDeStage()->ValeursParDefaut(s);
    s.Libelle = ALibelle;
    return Base->XiSujetDeStage()->CreerArticle(s);
  }
  uint32_t CreerMetier(const UString& ALibelle) {
    uint32_t n = 0;
    Metiers()->Creer(ALibelle, n);
    return n;
  }
  // The company's trades, in increasing order.
  std::vector<uint32_t> MetiersDe(uint32_t AEntreprise) {
    TXiRelationEntrepriseMetier* t = Base->XiRelationEntrepriseMetier();
    std::vector<uint32_t> r;
    for (uint32_t n : t->ListerParEntreprise(AEntreprise)) r.push_back(t->Article(n).NumeroMetier);
    std::sort(r.begin(), r.end());
    return r;
  }
  // An internship of the company made from the offer (its other references
  // shared rows of their tables).
  uint32_t CreerStage(uint32_t AOffre) {
    TypeStage s;
    Base->XiStage()->ValeursParDefaut(s);
    s.NumeroEntreprise = Garage;
    s.NumeroOffreDeStage = AOffre;
    s.NumeroSujetDeStage = Sujet;
    return Refs.Creer(Base->XiStage(), s);
  }

  uint32_t Garage = 0, Martin = 0, Durand = 0, TypeDeStage = 0, Sujet = 0, Offre = 0;
};

inline TypeLoginChiffre Login(UStringView ATexte) {
  TypeLoginChiffre l;
  l.SetEnClair(ATexte);
  return l;
}

}  // namespace essai_entreprises
}  // namespace tessaron
